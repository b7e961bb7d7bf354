// The stored forms of the meta-subjects, modalities, post natures and
// levels, with their initial records.
#include "school/forms/structure/FormesScoNiveauxModalites.h"

#include <cstdint>
#include <functional>
#include <vector>

#include "database/BaseXi.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/structure/FormesScoMatieres.h"
#include "school/forms/structure/FormesScoNiveauxAlternancesOutils.h"
#include "school/interfaces/structure/ServiceSco_MetaMatiere.h"
#include "school/interfaces/structure/ServiceSco_Modalite.h"
#include "school/interfaces/structure/ServiceSco_ModaliteAffectation.h"
#include "school/interfaces/structure/ServiceSco_ModaliteService.h"
#include "school/interfaces/structure/ServiceSco_NatureSupport.h"
#include "school/interfaces/structure/ServiceSco_Niveau.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/structure/TableSco_MetaMatiere.h"
#include "school/model/structure/TableSco_Modalite.h"
#include "school/model/structure/TableSco_ModaliteAffectation.h"
#include "school/model/structure/TableSco_ModaliteGEP.h"
#include "school/model/structure/TableSco_ModaliteService.h"
#include "school/model/structure/TableSco_NatureSupport.h"
#include "school/model/structure/TableSco_Niveau.h"

namespace tessaron {

// Ties each table declared here to its stored layouts, the versions it dates from and, except for
// MODALITEGEP, a creator of predefined records. A creator looks an article up by its origin, in
// most cases then by its label, and calls the table's service only when ARechercheSeule is false.
// Conversions turn stored idents into table numbers and bring older files to the current origins.
// The declarations are function-local statics whose addresses go into the list built at the end,
// where the order of entries matters.
TS_RESOURCESTRING(RS_MetaMatiereNonDesignee, u"Non désignée");
// These labels serve twice: as the name given to a created level and as the key by which a user's
// level is recognised and taken over. Changing a text therefore also changes which existing levels
// match. Their pairing with origins comes from KLibellesNiveaux, not from the order of these
// lines.
TS_RESOURCESTRING(RS_Niveau6EME, u"6EME");
TS_RESOURCESTRING(RS_Niveau5EME, u"5EME");
TS_RESOURCESTRING(RS_Niveau4EME, u"4EME");
TS_RESOURCESTRING(RS_Niveau3EME, u"3EME");
TS_RESOURCESTRING(RS_Niveau2NDE, u"2NDE");
TS_RESOURCESTRING(RS_Niveau1ERE, u"1ERE");
TS_RESOURCESTRING(RS_NiveauTERMINALE, u"TERMINALE");
TS_RESOURCESTRING(RS_NiveauCAP1, u"CAP1");
TS_RESOURCESTRING(RS_NiveauCAP2, u"CAP2");

// The result can be nil, so the caller tests it before calling Creer.
IPtr<IServiceModalite> GetServiceModalite(const TBaseXi* ABase) {
  return Service<IServiceModalite>(ABase);
}
// Passed by address as a template argument of TGestionnaireReferencePoste, like the two functions
// below. The signature must stay callable with the school base and give a pointer to the IService
// named in the same instantiation.
IPtr<IServiceModaliteAffectation> GetServiceModaliteAffectation(const TBaseXi* ABase) {
  return Service<IServiceModaliteAffectation>(ABase);
}
IPtr<IServiceModaliteService> GetServiceModaliteService(const TBaseXi* ABase) {
  return Service<IServiceModaliteService>(ABase);
}
IPtr<IServiceNatureSupport> GetServiceNatureSupport(const TBaseXi* ABase) {
  return Service<IServiceNatureSupport>(ABase);
}

TypeOrigineCreationNiveau OrigineNiveauAncien(uint32_t AOrigine) {
  // The range is tested before the cast, so 0 and anything above 9 end as a user's level. Callers
  // pass only the low byte: a stored 300 arrives as 44 and becomes OCN_Utilisateur.
  if (AOrigine >= 1 && AOrigine <= 8) return static_cast<TypeOrigineCreationNiveau>(AOrigine);
  // The old 9 cannot be kept as it stands: the creator below pairs origin k with
  // KLibellesNiveaux[k - 1], so a 9 left unchanged would pass for the level CAP1.
  if (AOrigine == 9) return OCN_Util_NonDesigne;
  return OCN_Utilisateur;
}

namespace {

// Since-versions that go with KV20MN in the calls to DepuisProduits: 16 for METAMATIERE, 12 for
// the assignment modalities, GEP modalities, service modalities and post natures. The position of
// the argument matters as much as its value.
const TypeVersion KV16MN{16, 0, 0, 0};
const TypeVersion KV12MN{12, 0, 0, 0};

// The find-or-create of a predefined article by its origin: by origin, then
// a user's article of that label, else created (when allowed). The article
// found by its label or created takes the origin: with AToujoursReprendre
// even when the creator only looks up. Failures are traced, never raised.
template <class T, class TOrigine>
uint32_t ChercherOuCreerParOrigine(TXiClientServeur<T>* ATable, TOrigine AOrigine,
                                   const UString& ALibelle, bool ARechercheSeule,
                                   bool AToujoursReprendre,
                                   const std::function<uint32_t()>& ACreer) {
  // Without a table the answer is 0, the same as for an article not found, so callers need no test
  // of their own.
  if (!ATable) return 0;
  // A label match is only a fallback, so the scan goes on after finding one. If article 3 has the
  // label and article 8 the origin, 8 is returned and 3 stays untouched.
  uint32_t LParLibelle = 0;
  T r;
  for (int32_t i = 1; i <= ATable->NbArticles(); ++i) {
    const uint32_t n = ATable->NumeroDeRang(i);
    if (!ATable->Lire(n, r)) continue;
    // An article that already carries the origin is returned as it is; a label changed by the user
    // is neither compared nor restored here.
    if (r.OrigineCreation == AOrigine) return n;
    // Only the first match is kept, and only if its origin is the zero value. An article holding
    // another predefined origin is never taken over, even under the same label.
    if (LParLibelle == 0 && r.OrigineCreation == TOrigine{} && r.Libelle == ALibelle)
      LParLibelle = n;
  }
  uint32_t n = LParLibelle;
  try {
    if (n == 0 && !ARechercheSeule && ACreer) n = ACreer();
    // The record must be read again: after the scan, r holds the last row read and not article n,
    // and writing that back would overwrite n with another article's fields. The test on n also
    // skips this step when the creation gave nothing.
    if (n != 0 && (AToujoursReprendre || !ARechercheSeule) && ATable->Lire(n, r)) {
      r.OrigineCreation = AOrigine;
      ATable->Modifier(n, r);
    }
  } catch (...) {
    // If the creation raised, n is still 0; if the taking of the origin raised, n keeps the
    // article and is returned all the same. One failed article does not stop the caller's loop
    // over the others.
    TracerEchecArticleInitial(ATable, static_cast<int64_t>(AOrigine),
                              MessageDe(std::current_exception(), u"?"));
  }
  return n;
}

// --- METAMATIERE

class TGestionnaireArticlesInitiauxMetaMatiere : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    TXiMetaMatiere* t = FBaseXiSco->XiMetaMatiere();
    for (const TMetaMatierePredefinie& p : KMetaMatieresPredefinies) {
      const UString LLibelle = Charger(*p.Libelle);
      // The label is loaded once and used both to match and to create. Passing true lets a user's
      // meta-subject of that label take the origin even in a pass that only looks up.
      ChercherOuCreerParOrigine(t, p.Origine, LLibelle, ARechercheSeule, true, [&]() -> uint32_t {
        // The pillar is resolved inside the callback, so only for a meta-subject about to be
        // created; one that exists keeps its own pillar. An unknown code gives 0, which is passed
        // on to the service.
        const uint32_t LPilier = PilierDeCode(p.CodePilier);
        uint32_t n = 0;
        if (auto s = Service<IServiceMetaMatiere>(FBaseXiSco))
          s->Creer(LLibelle, Charger(*p.LibelleLong), LPilier, n);
        // Stays 0 when there is no service; the helper then has no article to mark and returns 0.
        return n;
      });
    }
  }

 private:
  // Walks the ranks and returns the number of the first pillar with that code. The table is tested
  // in the loop condition, so a missing table gives 0 like an unknown code.
  uint32_t PilierDeCode(const char16_t* ACode) const {
    TXiPilierDeCompetence* t = FBaseXiSco->XiPilierDeCompetence();
    for (int32_t i = 1; t && i <= t->NbArticles(); ++i) {
      const TypePilierDeCompetence* p = t->TrouverArticle(t->NumeroDeRang(i));
      if (p && p->Code == ACode) return t->NumeroDeRang(i);
    }
    return 0;
  }
};

// --- MODALITE

class TGestionnaireArticlesInitiauxModalite : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void PreparerArticlesInitiaux(bool ARechercheSeule) override {
    // The empty modality is settled in the preparation step, the CG one in the creation step. In
    // both, the table is given the result even when it is 0, which is what a look-up pass yields
    // for a missing article.
    FBaseXiSco->XiModalite()->SetNumeroModaliteVide(
        ChercherOuCreer(OCMod_Vide, UString(), ARechercheSeule));
  }
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    FBaseXiSco->XiModalite()->SetNumeroModaliteCG(
        ChercherOuCreer(OCMod_Pre_CG, Charger(RS_CodeModaliteCG), ARechercheSeule));
  }

 private:
  // By origin only; nothing is repaired.
  uint32_t ChercherOuCreer(TypeOrigineCreationModalite AOrigine, const UString& ACode,
                           bool ARechercheSeule) {
    // Unlike ChercherOuCreerParOrigine, no label or code is compared: a user's modality with the
    // same code is left alone and a separate one is created. The origin goes straight to Creer, so
    // no later Modifier is needed.
    TXiModalite* t = FBaseXiSco->XiModalite();
    for (int32_t i = 1; i <= t->NbArticles(); ++i) {
      const TypeModalite* r = t->TrouverArticle(t->NumeroDeRang(i));
      if (r && r->OrigineCreation == AOrigine) return t->NumeroDeRang(i);
    }
    if (ARechercheSeule) return 0;
    uint32_t n = 0;
    try {
      if (auto s = GetServiceModalite(FBaseXiSco)) s->Creer(0, AOrigine, ACode, UString(), n);
    } catch (...) {
      TracerEchecArticleInitial(t, AOrigine, MessageDe(std::current_exception(), u"?"));
      // Creer fills n by reference and may have written to it before raising, so it is reset to
      // keep a half-made article from being designated.
      n = 0;
    }
    return n;
  }
};

// --- MODALITEAFFECTATION, MODALITESERVICE, NATURESUPPORT: variant B through
// a Creer(ALibelle, out ANumeroCree) service.

template <class TTable, class IService, auto AServiceDe, auto APredefinis, auto ATable>
class TGestionnaireReferencePoste : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    // The table comes through a pointer to member, which lets one class serve the three tables. A
    // null table is accepted, since the helper answers 0 for it.
    TTable* t = (FBaseXiSco->*ATable)();
    for (const auto& p : *APredefinis) {
      const UString LLibelle = Charger(*p.Libelle);
      // Creer takes no origin here, so a new article gets it from the helper's write just after
      // the callback returns its number. Without that write the next pass would know the article
      // only by its label.
      ChercherOuCreerParOrigine(t, p.Origine, LLibelle, ARechercheSeule, true, [&]() -> uint32_t {
        uint32_t n = 0;
        if (IPtr<IService> s = AServiceDe(FBaseXiSco)) s->Creer(LLibelle, n);
        return n;
      });
    }
  }
};

// MODALITESERVICE's order of creation.
const TModaliteServicePredefini KModalitesServiceOrdre[] = {
    {OCMS_Pre_MiTemps, &RS_LibelleModaliteServiceMiTemps},
    {OCMS_Pre_TempsPlein, &RS_LibelleModaliteServiceTempsPlein},
    {OCMS_Pre_TempsPartage, &RS_LibelleModaliteServiceTempsPartage},
};
// NATURESUPPORT's order of creation.
const TNatureSupportPredefini KNaturesSupportOrdre[] = {
    {OCNS_Pre_CH, &RS_LibelleNatureSupportCH},
    {OCNS_Pre_PEPS, &RS_LibelleNatureSupportPEPS},
    {OCNS_Pre_BMP, &RS_LibelleNatureSupportBMP},
    {OCNS_Pre_SNB, &RS_LibelleNatureSupportSNB},
};

using TGestionnaireArticlesInitiauxModaliteAffectation =
    TGestionnaireReferencePoste<TXiModaliteAffectation, IServiceModaliteAffectation,
                                &GetServiceModaliteAffectation, &KModaliteAffectationPredefinis,
                                &TBaseXiSco::XiModaliteAffectation>;
using TGestionnaireArticlesInitiauxModaliteService =
    TGestionnaireReferencePoste<TXiModaliteService, IServiceModaliteService,
                                &GetServiceModaliteService, &KModalitesServiceOrdre,
                                &TBaseXiSco::XiModaliteService>;
using TGestionnaireArticlesInitiauxNatureSupport =
    TGestionnaireReferencePoste<TXiNatureSupport, IServiceNatureSupport, &GetServiceNatureSupport,
                                &KNaturesSupportOrdre, &TBaseXiSco::XiNatureSupport>;

// --- NIVEAU

const TChaineRessource* const KLibellesNiveaux[] = {
    &RS_Niveau6EME, &RS_Niveau5EME,      &RS_Niveau4EME, &RS_Niveau3EME, &RS_Niveau2NDE,
    &RS_Niveau1ERE, &RS_NiveauTERMINALE, &RS_NiveauULIS, &RS_NiveauCAP1, &RS_NiveauCAP2};

}  // namespace

void TGestionnaireArticlesInitiauxNiveau::CreerArticlesInitiaux(bool ARechercheSeule) {
  TXiNiveau* t = FBaseXiSco->XiNiveau();
  for (int32_t k = 1; k <= KNombreNiveauxDesignes; ++k) {
    // The loop index is the origin itself: k = 1 gives 6EME from entry 0 and k = 10 gives CAP2
    // from entry 9. Origins and KLibellesNiveaux must keep the same order, and the loop bound must
    // not exceed the length of that array.
    const auto LOrigine = static_cast<TypeOrigineCreationNiveau>(k);
    const UString LLibelle = Charger(*KLibellesNiveaux[k - 1]);
    uint32_t LParOrigine = 0;
    // Origins are scanned here before the shared helper is called because the renaming applies
    // only to a level found this way, and the helper does not tell how it found its article.
    for (int32_t i = 1; i <= t->NbArticles() && LParOrigine == 0; ++i) {
      const TypeNiveau* r = t->TrouverArticle(t->NumeroDeRang(i));
      if (r && r->OrigineCreation == LOrigine) LParOrigine = t->NumeroDeRang(i);
    }
    uint32_t n = LParOrigine;
    if (n != 0) {
      TypeNiveau r;
      // Writes only when creation is allowed and the label really differs, so a second pass
      // changes nothing.
      if (FRenommer && !ARechercheSeule && t->Lire(n, r) && r.Libelle != LLibelle) {
        r.Libelle = LLibelle;
        t->Modifier(n, r);
      }
    } else {
      // Passing false means that a look-up pass may return a user's level of that label but leaves
      // its origin unchanged. The origin is written only when creation is allowed.
      n = ChercherOuCreerParOrigine(t, LOrigine, LLibelle, ARechercheSeule, false,
                                    [&]() -> uint32_t {
                                      uint32_t c = 0;
                                      if (auto s = Service<IServiceNiveau>(FBaseXiSco))
                                        s->Creer(LLibelle, c);
                                      return c;
                                    });
    }
    // Called for each k even when n is 0, so the table's designation follows the outcome of this
    // pass.
    t->DesignerNiveau(k, n);
  }
}

// --- Forms.

void TNetMetaMatiere::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  // The file holds the pillar's ident while the table holds its number; this entry pairs the two
  // fields and names the table that links them.
  r.push_back({.ChampIdent = u"IdentPilierDeCompetence",
               .ChampNumero = u"NumeroPilierDeCompetence",
               .Cible = &TXiPilierDeCompetence::ClasseStatique()});
}

void TNetMetaMatiereAvant2400::ApresConversionDepuisNet(const TypeNetMetaMatiere&,
                                                        TypeMetaMatiere& m, IPtr<IErreur>&,
                                                        int32_t) {
  // Nothing is done once the table has its not-designated article, so a later record with the same
  // label stays an ordinary one.
  auto* t = dynamic_cast<TXiMetaMatiere*>(GetTable());
  if (!t || t->GetNumeroNonDesignee() != 0) return;
  // Older files carry no usable mark for this record, so its label is compared, ignoring ASCII
  // case, with the text for the distribution's country. A match receives both the current label
  // and the origin, by which it is recognised from then on.
  if (EgalAsciiSansCasse(m.Libelle, TexteMatiereNonDesignee(GetPaysDistribution()))) {
    m.Libelle = Charger(RS_MetaMatiereNonDesignee);
    m.OrigineCreation = OCMM_Util_NonDesignee;
  }
}

namespace {

// Only the GEP modality needs translating between ident and number; the other fields need no hook
// here.
class TNetModalite : public TNetXiScoType<TypeModalite, TypeNetModalite> {
 public:
  TS_CLASSE(TNetModalite, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back({.ChampIdent = u"IdentModaliteGEP",
                 .ChampNumero = u"NumeroModaliteGEP",
                 .Cible = &TXiModaliteGEP::ClasseStatique()});
  }
};
// Shares TypeNetReferencePoste with the service modalities and post natures, so a change to that
// record changes the file layout of all three.
class TNetModaliteAffectation
    : public TNetXiScoType<TypeModaliteAffectation, TypeNetReferencePoste> {
 public:
  TS_CLASSE(TNetModaliteAffectation, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};
// Has neither references nor conversion hooks: the generic copy handles the whole record.
class TNetModaliteGEP : public TNetXiScoType<TypeModaliteGEP, TypeNetModaliteGEP> {
 public:
  TS_CLASSE(TNetModaliteGEP, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};
class TNetModaliteService : public TNetXiScoType<TypeModaliteService, TypeNetReferencePoste> {
 public:
  TS_CLASSE(TNetModaliteService, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};
class TNetNatureSupport : public TNetXiScoType<TypeNatureSupport, TypeNetReferencePoste> {
 public:
  TS_CLASSE(TNetNatureSupport, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

}  // namespace

// Built on the first call and kept for the life of the program, so the reference returned, and the
// pointer stored in the list, stay valid.
const TDeclarationTableStockee& DeclarationMetaMatiere() {
  static const TDeclarationTableStockee d = [] {
    auto r = DeclarerTable(u"METAMATIERE", &TXiMetaMatiere::ClasseStatique(),
                           &ConstruireForme<TNetMetaMatiere>, DepuisProduits(KV20MN, KV16MN, {}));
    // The bound is the first version that no longer uses the old form. The older form derives from
    // the current one and shares its record, so only the recognition of the label differs.
    r.FormesAnciennes = {{TypeVersion{24}, &ConstruireForme<TNetMetaMatiereAvant2400>}};
    r.Createur = &CreerMN<TGestionnaireArticlesInitiauxMetaMatiere>;
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationModalite() {
  static const TDeclarationTableStockee d = [] {
    auto r = DeclarerTable(u"MODALITE", &TXiModalite::ClasseStatique(),
                           &ConstruireForme<TNetModalite>, DepuisProduits(KV20MN, {}, KV20MN));
    // This creator acts in both steps, preparation for the empty modality and creation for CG.
    r.Createur = &CreerMN<TGestionnaireArticlesInitiauxModalite>;
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationModaliteAffectation() {
  static const TDeclarationTableStockee d = [] {
    auto r = DeclarerTable(u"MODALITEAFFECTATION", &TXiModaliteAffectation::ClasseStatique(),
                           &ConstruireForme<TNetModaliteAffectation>,
                           DepuisProduits(KV20MN, {}, KV12MN));
    r.Createur = &CreerMN<TGestionnaireArticlesInitiauxModaliteAffectation>;
    return r;
  }();
  return d;
}

// No creator is set, so the table receives no predefined records; the declaration can then be
// initialised directly, without a lambda.
const TDeclarationTableStockee& DeclarationModaliteGEP() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"MODALITEGEP", &TXiModaliteGEP::ClasseStatique(),
                    &ConstruireForme<TNetModaliteGEP>, DepuisProduits(KV20MN, {}, KV12MN));
  return d;
}

const TDeclarationTableStockee& DeclarationModaliteService() {
  static const TDeclarationTableStockee d = [] {
    auto r =
        DeclarerTable(u"MODALITESERVICE", &TXiModaliteService::ClasseStatique(),
                      &ConstruireForme<TNetModaliteService>, DepuisProduits(KV20MN, {}, KV12MN));
    r.Createur = &CreerMN<TGestionnaireArticlesInitiauxModaliteService>;
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationNatureSupport() {
  static const TDeclarationTableStockee d = [] {
    auto r = DeclarerTable(u"NATURESUPPORT", &TXiNatureSupport::ClasseStatique(),
                           &ConstruireForme<TNetNatureSupport>, DepuisProduits(KV20MN, {}, KV12MN));
    r.Createur = &CreerMN<TGestionnaireArticlesInitiauxNatureSupport>;
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationNiveau() {
  static const TDeclarationTableStockee d = [] {
    auto r = DeclarerTable(u"NIVEAU", &TXiNiveau::ClasseStatique(), &ConstruireForme<TNetNiveau>,
                           DepuisProduits(KV20MN, {}, {}));
    // Bounds rise, each being the first version past its layout: a 21.x file is read with the form
    // before 22, a 23.x file with the one before 24.0.5. All three forms pass the origin through
    // OrigineNiveauAncien.
    r.FormesAnciennes = {{TypeVersion{21}, &ConstruireForme<TNetNiveauNebrixAvant21_0_0>},
                         {TypeVersion{22}, &ConstruireForme<TNetNiveauNebrixAvant22_0_0>},
                         {TypeVersion{24, 0, 5}, &ConstruireForme<TNetNiveauNebrixAvant24_0_5>}};
    // The renaming of the Italian distribution applies to its files below
    // 22; this build's country is fixed.
    r.Createur = [](TBaseXi* ABase) -> IPtr<IGestionnaireArticlesInitiaux> {
      // CreerMN cannot be used here because it passes only the base, while this constructor also
      // needs the renaming flag.
      return Nouveau<TGestionnaireArticlesInitiauxNiveau>(
          ABase, GetPaysDistribution() == TypePaysDistribution::ITALIE);
    };
    return r;
  }();
  return d;
}

// The obsolete grid sequences last: their reading fills the sequence times.
void AjouterDeclarationsNiveauxModalites(TListeDeclarationsTables& AListe) {
  // Naming the functions here builds any declaration not yet built. Entries are appended without a
  // check for duplicates, so a second call on the same list would add them all again.
  for (const TDeclarationTableStockee* d :
       {&DeclarationAlternance(), &DeclarationCalendrier(), &DeclarationMetaMatiere(),
        &DeclarationModalite(), &DeclarationModaliteAffectation(), &DeclarationModaliteGEP(),
        &DeclarationModaliteService(), &DeclarationNatureSupport(), &DeclarationNiveau(),
        &DeclarationSequenceGrille()})
    AListe.push_back(d);
}

}  // namespace tessaron
