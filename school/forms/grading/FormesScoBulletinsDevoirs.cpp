// Stored forms of appreciations, head teacher's opinions, grading bases,
// report-card layouts, class workbook entries and their categories; the
// group's list of declarations.
#include "school/forms/grading/FormesScoBulletinsDevoirs.h"

#include <algorithm>

#include "database/DictionnaireConvertisseurs.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ConvertisseurBaseScoPostLecture.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/grading/FormesScoConseilsCahierDeTexte.h"
#include "school/forms/grading/FormesScoEvaluationsExamens.h"
#include "school/interfaces/grading/ServiceSco_AvisChefDEtablissement.h"
#include "school/interfaces/grading/ServiceSco_Bulletin.h"
#include "school/interfaces/grading/ServiceSco_CategorieCahierDeTexte.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Entete.h"
#include "school/model/structure/TableSco_MetaMatiere.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/model/timetable/TableSco_Cours.h"

namespace tessaron {

// Brings the stored grading tables into memory, whatever supported version wrote them, and makes
// sure that the predefined articles exist. A declaration ties a table to its current form, to the
// forms for older files and, for some tables, to a manager of initial articles or a converter. A
// form declares the references and fills in what an older record lacks. For report-card layouts
// from files below 22, a converter then moves the foot blocks once the articles can be read. The
// managers look for each predefined opinion, layout or category by key, then by label, and create
// it only if allowed. They share the label tables below, which are indexed by origin key.
const char16_t* const KLibelleAppreciationProfPrincipal =
    u"Appréciation générale du professeur principal";
// Used in three ways: to recognise the standard layout in files below 21, to find it again
// ignoring case, and to name it when it is created.
const char16_t* const KNomBulletinStandard = u"Standard";
const char16_t* const KLibelleAvisNonRempli = u"Avis non rempli";
// The index is the numeric value of the origin key, so the order must follow the enumeration. The
// manager of opinions uses entries 1 to 6: key 2 gives "Favorable". Entry 0, the opinion not
// filled in, is not created by it.
const char16_t* const KLibellesAvisChefDEtablissement[7] = {KLibelleAvisNonRempli,
                                                            u"Très favorable",
                                                            u"Favorable",
                                                            u"Assez favorable",
                                                            u"Doit faire ses preuves à l'examen",
                                                            u"Cas soumis au jury",
                                                            u"Défavorable"};
// Indexed by origin key like the opinions: 1 gives "Cours" and 6 gives "Travaux pratiques". The
// manager starts at 1 and so does not use entry 0.
const char16_t* const KLibellesCategoriesCahierDeTexte[7] = {u"",
                                                             u"Cours",
                                                             u"Correction",
                                                             u"Devoir sur table",
                                                             u"Interrogation orale",
                                                             u"Travaux dirigés",
                                                             u"Travaux pratiques"};

namespace {

// Only three versions are passed for an array of four; DepuisProduits supplies the remaining one.
const std::array<TypeVersion, 4> KDepuisBD20NebrixKiv =
    DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0}, TypeVersion());

// The first article of ATable for which ACondition holds, in rank order; 0.
template <class T, class F>
uint32_t ChercherArticleBD(TXiClientServeur<T>* ATable, F ACondition) {
  // No table and no match both give 0, which callers read as "not found", so no article may have
  // the number 0.
  if (!ATable) return 0;
  T r;
  // Ranks run from 1 to NbArticles inclusive. Each call reads the records one after another until
  // one matches, which costs a full scan when none does.
  for (int32_t i = 1; i <= ATable->NbArticles(); ++i) {
    const uint32_t n = ATable->NumeroDeRang(i);
    // An article that cannot be read is passed over and the search goes on with the next rank.
    if (ATable->Lire(n, r) && ACondition(r)) return n;
  }
  return 0;
}

}  // namespace

// --- APPRECIATION, APPRECIATIONANNUELLE, APPRECIATIONGENERIQUE.

void TNetAppreciation::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(RefBD(u"IdentEleve", u"NumeroEleve", TXiEleve::ClasseStatique()));
  r.push_back(RefBD(u"IdentClasse", u"NumeroClasse", TXiClasse::ClasseStatique(), true));
  r.push_back(RefBD(u"IdentService", u"NumeroService", TXiService::ClasseStatique()));
  // The stored field is IdentPeriode but the in-memory one is NumeroPeriodeNotation, so neither
  // name can be derived from the other.
  r.push_back(
      RefBD(u"IdentPeriode", u"NumeroPeriodeNotation", TXiPeriodeNotation::ClasseStatique()));
}

void TNetAppreciationAnnuelle::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  // The last argument is chosen for each table: the pupil passes true here but not in
  // TNetAppreciation.
  r.push_back(RefBD(u"IdentEleve", u"NumeroEleve", TXiEleve::ClasseStatique(), true));
  r.push_back(RefBD(u"IdentMetaMatiere", u"NumeroMetaMatiere", TXiMetaMatiere::ClasseStatique()));
  r.push_back(RefBD(u"IdentNiveau", u"NumeroNiveau", TXiNiveau::ClasseStatique(), true));
  r.push_back(RefBD(u"IdentService", u"NumeroService", TXiService::ClasseStatique()));
}

void TNetAppreciationGenerique::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(RefBD(u"IdentFamilleGenerique", u"NumeroFamilleGenerique",
                    TXiFamilleGenerique::ClasseStatique(), true));
  r.push_back(RefBD(u"IdentProfesseur", u"NumeroProfesseur", TXiProfesseur::ClasseStatique()));
}

// --- AVISCHEFDETABLISSEMENT.

void TNetAvisChefDEtablissementAvant24_0_5_0::ApresConversionDepuisNet(
    const TypeNetAvisChefDEtablissementScoAvant24_0_5_0& s, TypeAvisChefDEtablissement& m,
    IPtr<IErreur>& AErreur, int32_t) {
  // The old byte is an index into this list, which has no "Assez favorable". Values from 3 on
  // therefore shift: old 3 becomes OCACDE_DoitFaireSesPreuves, whose label stands at index 4 of
  // KLibellesAvisChefDEtablissement.
  static constexpr TypeOrigineCreationAvisChefDEtablissement KOrigines[] = {
      OCACDE_NonRempli,           OCACDE_TresFavorable,   OCACDE_Favorable,
      OCACDE_DoitFaireSesPreuves, OCACDE_CasSoumisAuJury, OCACDE_Defavorable};
  // The test must come before the array is indexed. Values 0 to 5 are translated; 6 or more
  // reports an error with the value read and leaves the origin as it was.
  if (s.OrigineCreationAvant24_0_5_0 < std::size(KOrigines))
    m.OrigineCreation = KOrigines[s.OrigineCreationAvant24_0_5_0];
  else
    ErreurConversionLecture(
        AErreur, Format(u"%s : valeur hors limites %d",
                        {UString(u"OrigineCreation"), int32_t{s.OrigineCreationAvant24_0_5_0}}));
  // The rank follows the translated origin, which agrees with the rank k the manager below gives
  // to the opinions it creates.
  m.Ordre = static_cast<int32_t>(m.OrigineCreation);
}

namespace {

class TGestionnaireArticlesInitiauxAvisChefDEtablissement
    : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  // Goes through the six predefined opinions: search by key, then by label, then creation unless
  // ARechercheSeule is set. Each result is handed to ProtegerAvis.
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    TXiAvisChefDEtablissement* t = FBaseXiSco->XiAvisChefDEtablissement();
    if (!t) return;
    // Done before the loop so that the defaults come only from this pass and not from an earlier
    // one.
    t->ViderDefauts();
    for (int k = 1; k <= 6; ++k) {
      const auto LOrigine = static_cast<TypeOrigineCreationAvisChefDEtablissement>(k);
      const UString LLibelle = KLibellesAvisChefDEtablissement[k];
      uint32_t n = t->GetNumeroStd(LOrigine);
      // The label is tried only when no opinion carries the key, so that an opinion already
      // bearing the same label is taken over instead of being created twice.
      if (n == 0) n = t->ChercherParLibelle(LLibelle);
      if (n == 0 && !ARechercheSeule) {
        try {
          // If the service is not available, nothing is created and n stays 0.
          if (IPtr<IServiceAvisChefDEtablissement> s =
                  ServiceRecense<IServiceAvisChefDEtablissement>(FBaseXiSco)) {
            TypeAvisChefDEtablissement r;
            // The table's defaults come first, and the fields set after them have the last word.
            // In the other order the defaults could overwrite the key and the label.
            t->ValeursParDefaut(r);
            r.OrigineCreation = LOrigine;
            r.Libelle = LLibelle;
            r.Ordre = k;
            r.Actif = true;
            s->CreerSurModele(r, n);
          }
        } catch (...) {
          // The catch is inside the loop, so a failure on one opinion is traced and the next ones
          // are still handled.
          TracerEchecArticleInitial(t, k, MessageDe(std::current_exception(), u"?"));
          // The creation may have set n before it failed, so n is put back to 0 and a half-made
          // article is not protected.
          n = 0;
        }
      }
      // Reached for all six keys, with 0 when the opinion was neither found nor created.
      t->ProtegerAvis(n);
    }
  }
};

}  // namespace

// --- BASESPROFESSEURS.

void TNetBasesProfesseurs::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(
      RefBD(u"IdentProfesseur", u"NumeroProfesseur", TXiProfesseur::ClasseStatique(), true));
}

// --- BULLETIN.

void TNetBulletin::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  // The header passes true as last argument here, but not in the form for files below 22.
  r.push_back(RefBD(u"IdentEntete", u"NumeroEntete", TXiEntete::ClasseStatique(), true));
}

void TNetBulletinAvant22_0_0::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(RefBD(u"IdentEntete", u"NumeroEntete", TXiEntete::ClasseStatique()));
}

namespace {

// Shared by the two older forms. The blocks land at the positions they had in the file; the
// converter below moves three of them after the reading.
void LireEsthetiqueBulletinAvant22(const TypeNetParamEsthetiqueBulletinScoAvant22& s,
                                   TypeBulletin& m) {
  // std::copy checks no bounds, so the current array must be at least as long as the old one.
  // Positions beyond the old length keep the value they had.
  std::copy(s.begin(), s.end(), m.EsthetiqueBulletin.begin());
  // The caption and visibility of the head teacher's appreciation do not come from the stored
  // settings: they get this fixed label and are shown.
  m.AppreciationProfPrincipal.IntituleBulletin = KLibelleAppreciationProfPrincipal;
  m.AppreciationProfPrincipal.Affiche = true;
}

}  // namespace

void TNetBulletinAvant22_0_0::ApresConversionDepuisNet(const TypeNetBulletinAvant22_0_0& s,
                                                       TypeBulletin& m, IPtr<IErreur>&, int32_t) {
  LireEsthetiqueBulletinAvant22(s.EsthetiqueBulletin, m);
}

void TNetBulletinAvant21_0_0::ApresConversionDepuisNet(const TypeNetBulletinAvant21_0_0& s,
                                                       TypeBulletin& m, IPtr<IErreur>&, int32_t) {
  LireEsthetiqueBulletinAvant22(s.EsthetiqueBulletin, m);
  // The origin is deduced from the name. The comparison takes case into account, so a layout named
  // "standard" counts as a user's here, and the manager of initial articles gives it the key
  // later.
  m.OrigineCreation = s.Nom == KNomBulletinStandard ? OCB_Pre_Standard : OCB_Utilisateur;
  TXiEntete* LEntetes = BaseXiSco() ? BaseXiSco()->XiEntete() : nullptr;
  // The header is set to the base's default one, or to 0 when there is no base or no headers
  // table.
  m.NumeroEntete = LEntetes ? LEntetes->NumeroEnteteParDefaut() : 0;
}

// Copies three blocks from their places before 22 to their current ones. It changes the array it
// is given, so the caller has to write the layout back afterwards.
void PlacerBlocsPiedDeBulletinAvant22(TypeParamEsthetiqueBulletin& e) {
  e[BPB_BulletinDeClasse] = e[BPB_BulletinDeClasseSCOAvant22];
  e[BPB_Signataire] = e[BPB_SignataireSCOAvant22];
  e[BPB_Stages] = e[BPB_CommentaireSCOAvant22];
}

namespace {

// "C_Cvt_TypeBlocsPiedDeBulletinSCOAvant22": every layout read from a file
// below 22, in the order of its article numbers, gets its foot blocks'
// settings in their current places, through the layouts' service.
class TConvertisseurTypeBlocsPiedDeBulletinSCOAvant22 : public TConvertisseurBaseScoPostLecture {
 public:
  TS_CLASSE(TConvertisseurTypeBlocsPiedDeBulletinSCOAvant22, TConvertisseurBaseScoPostLecture)
  using TConvertisseurBaseScoPostLecture::TConvertisseurBaseScoPostLecture;
  // The same string is the key under which the declaration of BULLETIN registers this converter
  // and checks that it is not there yet, so the two must stay equal.
  UString Nom() const override { return u"C_Cvt_TypeBlocsPiedDeBulletinSCOAvant22"; }

 protected:
  void Executer() override {
    TXiBulletin* t = FBaseXiSco->XiBulletin();
    IPtr<IServiceBulletin> s = ServiceRecense<IServiceBulletin>(FBaseXiSco);
    // Without the table or the service there is nothing to convert and the layouts are left as
    // they were read.
    if (!t || !s) return;
    std::vector<uint32_t> LNumeros;
    // The numbers are collected before anything is modified, because the loop by rank would be
    // disturbed if a change moved an article to another rank.
    for (int32_t i = 1; i <= t->NbArticles(); ++i) LNumeros.push_back(t->NumeroDeRang(i));
    std::sort(LNumeros.begin(), LNumeros.end());
    for (uint32_t n : LNumeros)
      Proteger(Format(u"%s %d", {UString(t->ClassName()), n}), [&] {
        TypeBulletin r;
        // Leaves only the lambda: a layout that cannot be read is skipped and the loop goes on
        // with the next number.
        if (!t->Lire(n, r)) return;
        PlacerBlocsPiedDeBulletinAvant22(r.EsthetiqueBulletin);
        // Goes through the service, unlike the manager below, which writes the key directly to the
        // table.
        s->Modifier(n, r);
      });
  }
};

class TGestionnaireArticlesInitiauxBulletin : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  // Finds the standard layout by key, then by name, and creates it if allowed. The number found is
  // recorded in the table at the end.
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    TXiBulletin* t = FBaseXiSco->XiBulletin();
    if (!t) return;
    t->ViderDefauts();
    // The recorded number is cleared first, so an exception on the way leaves 0 and not the number
    // of an earlier pass.
    t->SetNumeroBulletinStandard(0);
    uint32_t n = ChercherArticleBD(
        t, [](const TypeBulletin& r) { return r.OrigineCreation == OCB_Pre_Standard; });
    // The name is searched only when no layout has the key. A standard layout that the user has
    // renamed is thus still recognised, and no second one is created.
    if (n == 0) {
      // As the unique index of names compares them: ignoring case.
      n = ChercherArticleBD(t, [](const TypeBulletin& r) {
        return ComparerSelonLocale(r.Nom, KNomBulletinStandard, NORM_IGNORECASE) == 0;
      });
      // In search-only mode, a layout found by name still becomes the standard one below, but its
      // key is not written.
      if (!ARechercheSeule) {
        try {
          if (n == 0)
            if (IPtr<IServiceBulletin> s = ServiceRecense<IServiceBulletin>(FBaseXiSco))
              s->Creer(KNomBulletinStandard, n);
          TypeBulletin r;
          // Covers both a layout found by name and one just created: the key is written in either
          // case, so the next pass finds it by its key at once.
          if (n != 0 && t->Lire(n, r)) {
            r.OrigineCreation = OCB_Pre_Standard;
            t->Modifier(n, r);
          }
        } catch (...) {
          TracerEchecArticleInitial(t, OCB_Pre_Standard, MessageDe(std::current_exception(), u"?"));
        }
      }
    }
    // After a failed creation n may hold a number without an article, as the catch does not reset
    // it. This test turns it into 0 before the number is recorded.
    if (n != 0 && !t->ArticleExiste(n)) n = 0;
    t->ProtegerBulletin(n);
    // The value 0 means that the base has no standard layout.
    t->SetNumeroBulletinStandard(n);
  }
};

}  // namespace

// --- CAHIERDETEXTE, CATEGORIECAHIERDETEXTE.

void TNetCahierDeTexte::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(RefBD(u"IdentCours", u"NumeroCours", TXiCours::ClasseStatique()));
  r.push_back(
      RefBD(u"IdentDetachementCDT", u"NumeroDetachementCDT", TXiDetachementCDT::ClasseStatique()));
}

void TNetCahierDeTexteAvant24::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  // Files below 24 have only the course as a link here; the current form adds the reference to the
  // detached workbook.
  r.push_back(RefBD(u"IdentCours", u"NumeroCours", TXiCours::ClasseStatique(), true));
}

namespace {

class TGestionnaireArticlesInitiauxCategorieCahierDeTexte
    : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  // Same search by key, then by label, as for the opinions, but a category found by label has its
  // key written back, and nothing is protected or recorded afterwards.
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    TXiCategorieCahierDeTexte* t = FBaseXiSco->XiCategorieCahierDeTexte();
    if (!t) return;
    for (int k = 1; k <= 6; ++k) {
      const auto LOrigine = static_cast<TypeOrigineCreationCategorieCahierDeTexte>(k);
      const UString LLibelle = KLibellesCategoriesCahierDeTexte[k];
      // A category found by its key is left as it is.
      if (ChercherArticleBD(t, [&](const TypeCategorieCahierDeTexte& r) {
            return r.OrigineCreation == LOrigine;
          }))
        continue;
      // Without the key, a category bearing exactly the predefined label is taken over, which
      // avoids a second one of the same name.
      uint32_t n = ChercherArticleBD(
          t, [&](const TypeCategorieCahierDeTexte& r) { return r.Libelle == LLibelle; });
      // From here on the table may be written to, which search-only mode excludes.
      if (ARechercheSeule) continue;
      try {
        if (n == 0)
          if (IPtr<IServiceCategorieCahierDeTexte> s =
                  ServiceRecense<IServiceCategorieCahierDeTexte>(FBaseXiSco)) {
            TypeCategorieCahierDeTexte r;
            t->ValeursParDefaut(r);
            // The key is set after the defaults, so that they cannot overwrite it.
            r.OrigineCreation = LOrigine;
            r.Libelle = LLibelle;
            s->CreerSurModele(r, n);
          }
        TypeCategorieCahierDeTexte r;
        // The article is read again, and the key is written only if it is not the expected one. A
        // category just created with its key is not modified a second time, while one found by its
        // label is.
        if (n != 0 && t->Lire(n, r) && r.OrigineCreation != LOrigine) {
          r.OrigineCreation = LOrigine;
          t->Modifier(n, r);
        }
      } catch (...) {
        // A failure concerns one category only; the loop goes on with the next key.
        TracerEchecArticleInitial(t, k, MessageDe(std::current_exception(), u"?"));
      }
    }
  }
};

}  // namespace

// --- Declarations.

const TDeclarationTableStockee& DeclarationAppreciation() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"APPRECIATION", &TXiAppreciation::ClasseStatique(),
                    &ConstruireForme<TNetAppreciation>, KDepuisBD20NebrixKiv);
  return d;
}

const TDeclarationTableStockee& DeclarationAppreciationAnnuelle() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"APPRECIATIONANNUELLE", &TXiAppreciationAnnuelle::ClasseStatique(),
                    &ConstruireForme<TNetAppreciationAnnuelle>, KDepuisBD20NebrixKiv);
  return d;
}

const TDeclarationTableStockee& DeclarationAppreciationGenerique() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"APPRECIATIONGENERIQUE", &TXiAppreciationGenerique::ClasseStatique(),
                    &ConstruireForme<TNetAppreciationGenerique>, KDepuisBD20NebrixKiv);
  return d;
}

const TDeclarationTableStockee& DeclarationAvisChefDEtablissement() {
  // The lambda is called at once, so the older forms and the manager are in place before the
  // static becomes const and visible to callers.
  static const TDeclarationTableStockee d = [] {
    // The four slots get the same version, unlike the other tables here, which use
    // KDepuisBD20NebrixKiv.
    const TypeVersion v{21, 0, 0, 0};
    TDeclarationTableStockee r =
        DeclarerTable(u"AVISCHEFDETABLISSEMENT", &TXiAvisChefDEtablissement::ClasseStatique(),
                      &ConstruireForme<TNetAvisChefDEtablissement>, DepuisProduits(v, v, v, v));
    r.FormesAnciennes = {
        {TypeVersion{24, 0, 5, 0}, &ConstruireForme<TNetAvisChefDEtablissementAvant24_0_5_0>}};
    // Returns a new manager for the base it is given, at each call.
    r.Createur = [](TBaseXi* b) -> IPtr<IGestionnaireArticlesInitiaux> {
      return Nouveau<TGestionnaireArticlesInitiauxAvisChefDEtablissement>(b);
    };
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationBasesProfesseurs() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"BASESPROFESSEURS", &TXiBasesProfesseurs::ClasseStatique(),
                    &ConstruireForme<TNetBasesProfesseurs>, KDepuisBD20NebrixKiv);
  return d;
}

const TDeclarationTableStockee& DeclarationBulletin() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"BULLETIN", &TXiBulletin::ClasseStatique(), &ConstruireForme<TNetBulletin>,
                      KDepuisBD20NebrixKiv);
    // Thresholds are listed in ascending order. A file of version 21 is below 22 but not below 21,
    // so only the second entry fits it; one of version 22 or later uses the current form.
    r.FormesAnciennes = {{TypeVersion{21}, &ConstruireForme<TNetBulletinAvant21_0_0>},
                         {TypeVersion{22}, &ConstruireForme<TNetBulletinAvant22_0_0>}};
    r.Createur = [](TBaseXi* b) -> IPtr<IGestionnaireArticlesInitiaux> {
      return Nouveau<TGestionnaireArticlesInitiauxBulletin>(b);
    };
    r.Convertisseurs = [](TNetBase& b, TDictionnaireConvertisseurs& c) {
      // Three conditions together: the file is below 22, it contains the BULLETIN table, and the
      // converter is not registered yet. Without the last one, a second call would add it again.
      if (b.GetVersion() < TypeVersion{22} && b.GetNetTableParNom(u"BULLETIN") &&
          !c.ContainsKey(u"C_Cvt_TypeBlocsPiedDeBulletinSCOAvant22"))
        if (auto* s = dynamic_cast<TBaseXiSco*>(b.GetBaseXi()))
          c.AjouterConvertisseur(
              u"C_Cvt_TypeBlocsPiedDeBulletinSCOAvant22",
              IPtr<IInterface>(Nouveau<TConvertisseurTypeBlocsPiedDeBulletinSCOAvant22>(s)));
    };
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationCahierDeTexte() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"CAHIERDETEXTE", &TXiCahierDeTexte::ClasseStatique(),
                      &ConstruireForme<TNetCahierDeTexte>, KDepuisBD20NebrixKiv);
    // Files below 24 use the form that knows only the link to the course.
    r.FormesAnciennes = {{TypeVersion{24}, &ConstruireForme<TNetCahierDeTexteAvant24>}};
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationCategorieCahierDeTexte() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"CATEGORIECAHIERDETEXTE", &TXiCategorieCahierDeTexte::ClasseStatique(),
                      &ConstruireForme<TNetCategorieCahierDeTexte>, KDepuisBD20NebrixKiv);
    // Only this table, the opinions and the report-card layouts have a manager of initial articles
    // in this unit.
    r.Createur = [](TBaseXi* b) -> IPtr<IGestionnaireArticlesInitiaux> {
      return Nouveau<TGestionnaireArticlesInitiauxCategorieCahierDeTexte>(b);
    };
    return r;
  }();
  return d;
}

// Each accessor builds its declaration at the first call, so going through this list builds all
// those of the group. The first eight are defined above. The order of the list is the order in
// which they are appended, and a second call on the same list would append them again.
void AjouterDeclarationsBulletinsDevoirs(TListeDeclarationsTables& AListe) {
  for (const TDeclarationTableStockee* d : {
           &DeclarationAppreciation(),
           &DeclarationAppreciationAnnuelle(),
           &DeclarationAppreciationGenerique(),
           &DeclarationAvisChefDEtablissement(),
           &DeclarationBasesProfesseurs(),
           &DeclarationBulletin(),
           &DeclarationCahierDeTexte(),
           &DeclarationCategorieCahierDeTexte(),
           &DeclarationClasseHistorique(),
           &DeclarationCoefficientGeneral(),
           &DeclarationCompetence(),
           &DeclarationConseilDeClasse(),
           &DeclarationContenuDeCours(),
           &DeclarationConvocationConseil(),
           &DeclarationCorrespondanceLivretScolaire(),
           &DeclarationCoursGenantSession(),
           &DeclarationDetachementCDT(),
           &DeclarationDevoir(),
           &DeclarationDocumentJoint(),
           &DeclarationDossierProgression(),
           &DeclarationECTSEleve(),
           &DeclarationElementPilierDeCompetence(),
           &DeclarationEleveHistorique(),
           &DeclarationEnseignementLivretScolaire(),
           &DeclarationEvaluation(),
           &DeclarationEvaluationHistorique(),
           &DeclarationEvaluationLivretScolaire(),
           &DeclarationExamenScolaire(),
           &DeclarationExecutionQCM(),
           &DeclarationFamilleGenerique(),
           &DeclarationHistorique(),
           &DeclarationHoraireSession(),
           &DeclarationIManuel(),
           &DeclarationIndisponibiliteConseil(),
           &DeclarationIndisponibiliteParticipantConseil(),
           &DeclarationInfosBrevetEleve(),
           &DeclarationInfosLivretScolaireEleve(),
       })
    AListe.push_back(d);
}

}  // namespace tessaron
