// The stored forms of the teachers' functions, kinds of establishment,
// grades, groups and national groups, teachers out of a restricted team, the
// base's operations journal and the inspectors, with their initial records
// and the translation of the older operation codes of the journal.
#include <mutex>
#include <unordered_map>

#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/timetable/FormesScoEtablissementsGroupes.h"
#include "school/forms/timetable/FormesScoEtablissementsGroupesOutils.h"
#include "school/interfaces/people/ServiceSco_FonctionProf.h"
#include "school/interfaces/people/ServiceSco_Grade.h"
#include "school/interfaces/structure/ServiceSco_CreationGroupe.h"
#include "school/interfaces/structure/ServiceSco_GenreEtablissement.h"

namespace tessaron {

// ============================= Simple references ============================

void TNetFonctionProf::DeclarerReferences(std::vector<TReferenceStockee>&) {}
void TNetGenreEtablissement::DeclarerReferences(std::vector<TReferenceStockee>&) {}
void TNetGrade::DeclarerReferences(std::vector<TReferenceStockee>&) {}

namespace formes_eg {

void ReferencesGroupe(std::vector<TReferenceStockee>& r) {
  r.push_back({.ChampIdent = u"IdentNiveau",
               .ChampNumero = u"NumeroNiveau",
               .Cible = &TXiNiveau::ClasseStatique()});
  r.push_back({.ChampIdent = u"IdentContrat",
               .ChampNumero = u"NumeroContrat",
               .Cible = &TXiContrat::ClasseStatique()});
  r.push_back({.ChampIdent = u"IdentGroupeGEP",
               .ChampNumero = u"NumeroGroupeGEP",
               .Cible = &TXiGroupeGEP::ClasseStatique()});
}

void ReferencesHorsEquipe(std::vector<TReferenceStockee>& r) {
  r.push_back({.ChampIdent = u"IdentProfesseur",
               .ChampNumero = u"NumeroProfesseur",
               .Cible = &TXiProfesseur::ClasseStatique(),
               .Obligatoire = true});
  r.push_back({.ChampIdent = u"IdentClasse",
               .ChampNumero = u"NumeroClasse",
               .Cible = &TXiClasse::ClasseStatique(),
               .Obligatoire = true});
}

void ReferencesInspecteur(std::vector<TReferenceStockee>& r, bool AAvecImportENT) {
  const TClasse* LAuth = &TXiAuthentifiant::ClasseStatique();
  r.push_back({.ChampIdent = u"IdentCivilite",
               .ChampNumero = u"NumeroCivilite",
               .Cible = &TXiCivilite::ClasseStatique()});
  r.push_back({.ChampIdent = u"IdentAuthentifiant",
               .ChampNumero = u"NumeroAuthentifiant",
               .Cible = LAuth,
               .Obligatoire = true});
  r.push_back({.ChampIdent = u"IdentAuthentifiantENT",
               .ChampNumero = u"NumeroAuthentifiantENT",
               .Cible = LAuth,
               .Obligatoire = true});
  r.push_back({.ChampIdent = u"IdentAuthentifiantCAS",
               .ChampNumero = u"NumeroAuthentifiantCAS",
               .Cible = LAuth});
  if (AAvecImportENT)
    r.push_back({.ChampIdent = u"IdentAuthentifiantImportENT",
                 .ChampNumero = u"NumeroAuthentifiantImportENT",
                 .Cible = LAuth});
  r.push_back({.ChampIdent = u"IdentCoordonnees",
               .ChampNumero = u"NumeroCoordonnees",
               .Cible = &TXiCoordonnees::ClasseStatique()});
}

}  // namespace formes_eg

void TNetGroupe::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  formes_eg::ReferencesGroupe(r);
}
void TNetGroupeAvant21::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  formes_eg::ReferencesGroupe(r);
}
void TNetGroupeAvant21::ApresConversionDepuisNet(const TypeNetGroupeAvant21&, TypeGroupe& m,
                                                 IPtr<IErreur>&, int32_t) {
  m.MAJAutoDepuisKIV = false;
}

void TNetGroupeGEP::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back({.ChampIdent = u"IdentEtablissementBase",
               .ChampNumero = u"NumeroEtablissementBase",
               .Cible = &TXiEtablissementBase::ClasseStatique(),
               .Obligatoire = true});
  r.push_back({.ChampIdent = u"IdentContrat",
               .ChampNumero = u"NumeroContrat",
               .Cible = &TXiContrat::ClasseStatique(),
               .Obligatoire = true});
}

void TNetHorsEquipePedagogiqueRestreinte::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  formes_eg::ReferencesHorsEquipe(r);
}
void TNetHorsEquipePedagogiqueRestreinteAvant2400::DeclarerReferences(
    std::vector<TReferenceStockee>& r) {
  formes_eg::ReferencesHorsEquipe(r);
}
void TNetHorsEquipePedagogiqueRestreinteAvant2400::ApresConversionDepuisNet(
    const TypeNetHorsEquipePedagogiqueRestreinteAvant2400&, TypeHorsEquipePedagogiqueRestreinte& m,
    IPtr<IErreur>&, int32_t) {
  m.EstRemplacant = false;
}

void TNetInspecteurPedagogique::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  formes_eg::ReferencesInspecteur(r, true);
}
void TNetInspecteurPedagogiqueAvant23::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  formes_eg::ReferencesInspecteur(r, false);
}
void TNetInspecteurPedagogiqueAvant23::ApresConversionDepuisNet(
    const TypeNetInspecteurPedagogiqueAvant23&, TypeInspecteurPedagogique& m, IPtr<IErreur>&,
    int32_t) {
  m.NumeroAuthentifiantImportENT = 0;
}

// ============================== INFORMATIONBASE =============================

const std::vector<TypeInfoBaseOperation>& TableOperationsInfoBase(const TInfoType* AAncienne) {
  static std::mutex LVerrou;
  static std::unordered_map<const TInfoType*, std::vector<TypeInfoBaseOperation>> LTables;
  const std::lock_guard LGarde(LVerrou);
  auto i = LTables.find(AAncienne);
  if (i != LTables.end()) return i->second;
  std::vector<TypeInfoBaseOperation> t;
  const TInfoType* LCourante = InfoType<TypeInfoBaseOperation>();
  for (const UString& LNom : AAncienne->NomsEnumeration) {
    // The name after the prefix: AIBO_, BIBO_, CIBO_ -> IBO_.
    const size_t p = LNom.find(u'_');
    const int k = p == UString::npos ? -1 : LCourante->IndiceEnumeration(u"IBO" + LNom.substr(p));
    t.push_back(k < 0 ? IBO_NonDefini : static_cast<TypeInfoBaseOperation>(k));
  }
  return LTables.emplace(AAncienne, std::move(t)).first->second;
}

TypeInfoBaseOperation OperationInfoBaseDepuisAncienne(const TInfoType* AAncienne, int64_t AValeur) {
  const auto& t = TableOperationsInfoBase(AAncienne);
  if (AValeur < 0 || AValeur >= static_cast<int64_t>(t.size())) return IBO_NonDefini;
  return t[static_cast<size_t>(AValeur)];
}

namespace formes_eg {

// The application's kind and country, stored as bytes: a value out of
// range is an error of the article and leaves the field's value.
template <class TApplication>
void ApplicationDepuisNet(TNetXi& f, const TApplication& s, TypeInfoBaseApplication& m,
                          IPtr<IErreur>& e) {
  m.IDNomProduit = s.IDNomProduit;
  OrdinalVersEnum(f, s.TypeAppli, m.TypeAppli, u"TypeAppli", e);
  OrdinalVersEnum(f, s.PaysDistribution, m.PaysDistribution, u"PaysDistribution", e);
  m.TitreApplication = s.TitreApplication;
}

TypeInfoBaseVersion VersionAvant24(const TypeInfoBaseVersionAvant24& v) {
  return {v.NoVersion, v.NoSousVersion, v.NoRelease, v.NoSousRelease};
}

// The older records: the application names dropped, the operation code
// translated by name.
template <class TNet>
void InformationBaseAvant24(TNetXi& f, const TNet& s, const TInfoType* AOperations,
                            TypeInformationBase& m, IPtr<IErreur>& e) {
  // The generic step has reported the codes that no enumeration holds.
  const int64_t o = s.Operation;
  if (o > AOperations->Max && o <= InfoType<TypeInfoBaseOperation>()->Max)
    f.ErreurConversionLecture(e, TexteValeurHorsLimites(u"Operation", o));
  m.Operation = OperationInfoBaseDepuisAncienne(AOperations, o);
  m.ApplicationInfo.Version = VersionAvant24(s.ApplicationInfo.Version);
  ApplicationDepuisNet(f, s.ApplicationInfo, m.ApplicationInfo, e);
  m.BaseInfo = VersionAvant24(s.BaseInfo);
}

}  // namespace formes_eg

void TNetInformationBase::DeclarerReferences(std::vector<TReferenceStockee>&) {}
void TNetInformationBase::ApresConversionDepuisNet(const TypeNetInformationBase& s,
                                                   TypeInformationBase& m, IPtr<IErreur>& e,
                                                   int32_t) {
  m.ApplicationInfo.Version = s.ApplicationInfo.Version;
  formes_eg::ApplicationDepuisNet(*this, s.ApplicationInfo, m.ApplicationInfo, e);
}
void TNetInformationBase::ApresConversionVersNet(const TypeInformationBase& m,
                                                 TypeNetInformationBase& s, IPtr<IErreur>&,
                                                 uint32_t, int32_t) {
  s.ApplicationInfo.Version = m.ApplicationInfo.Version;
  s.ApplicationInfo.IDNomProduit = m.ApplicationInfo.IDNomProduit;
  s.ApplicationInfo.TypeAppli = m.ApplicationInfo.TypeAppli;
  s.ApplicationInfo.PaysDistribution = m.ApplicationInfo.PaysDistribution;
  s.ApplicationInfo.TitreApplication = m.ApplicationInfo.TitreApplication;
}

#define TS_INFORMATIONBASE_AVANT(NomForme, TNet, Operations)                                       \
  void NomForme::DeclarerReferences(std::vector<TReferenceStockee>&) {}                            \
  void NomForme::ApresConversionDepuisNet(const TNet& s, TypeInformationBase& m, IPtr<IErreur>& e, \
                                          int32_t) {                                               \
    formes_eg::InformationBaseAvant24(*this, s, InfoType<Operations>(), m, e);                     \
  }
TS_INFORMATIONBASE_AVANT(TNetInformationBaseScoAvant24, TypeNetInformationBaseScoAvant24,
                         TypeInfoBaseOperationScoAvant24)
TS_INFORMATIONBASE_AVANT(TNetInformationBaseScoAvant23, TypeNetInformationBaseScoAvant23,
                         TypeInfoBaseOperationScoAvant23)
TS_INFORMATIONBASE_AVANT(TNetInformationBaseScoAvant22, TypeNetInformationBaseScoAvant22,
                         TypeInfoBaseOperationScoAvant22)
#undef TS_INFORMATIONBASE_AVANT

// =========================== Initial-record creators =========================

namespace formes_eg {

constexpr TChaineRessource KLibellesFonctionsProf[] = {
    {"RS_FonctionProfEnseignement", u"ENSEIGNT"},  {"RS_FonctionProfDirection", u"DIRECTION"},
    {"RS_FonctionProfSurveillant", u"SURVEILL."},  {"RS_FonctionProfEducation", u"EDUCATION"},
    {"RS_FonctionProfDocumentation", u"DOCUMENT"}, {"RS_FonctionProfAssistEtr", u"ASSIST ETR"},
};
TS_RESOURCESTRING(RS_GenreEtablissementCollege, u"COLLEGE");
TS_RESOURCESTRING(RS_GenreEtablissementLycee, u"LYCEE");
TS_RESOURCESTRING(RS_GradePEGC, u"PEGC");
TS_RESOURCESTRING(RS_GradeAGREGE, u"AGREGE");
TS_RESOURCESTRING(RS_GradeAE, u"AE");

class TGestionnaireArticlesInitiauxFonctionProf : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  // By origin only; created when missing; each one found is protected.
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    TXiFonctionProf* t = FBaseXiSco->XiFonctionProf();
    if (!t) return;
    for (int k = 1; k <= static_cast<int>(std::size(KLibellesFonctionsProf)); ++k) {
      const auto o = static_cast<TypeOrigineCreationFonctionProf>(k);
      uint32_t n =
          PremierArticle(t, [o](const TypeFonctionProf& r) { return r.OrigineCreation == o; });
      if (n == 0 && !ARechercheSeule)
        AppelSansEchec(t, k, [&] {
          if (auto s = GetServiceFonctionProf(FBaseXiSco))
            s->Creer(o, Charger(KLibellesFonctionsProf[k - 1]), n);
        });
      if (n != 0 && t->ArticleExiste(n)) t->AjouterNumeroProtege(n);
      ApresRechercheArticleInitial(ARechercheSeule, n);
    }
  }
};

// Kinds of establishment and grades: by origin; else the user article of the
// same label, which takes the origin even in a search-only read (as the
// product always did: a read that must not create still claims it); else
// created through the service, then given the origin.
template <class T, class TOrigine, class TCreer>
uint32_t TrouverOuReprendreParLibelle(TXiClientServeur<T>* t, TOrigine o, const UString& ALibelle,
                                      bool ARechercheSeule, TCreer&& ACreer) {
  if (!t) return 0;
  uint32_t n = PremierArticle(t, [o](const T& r) { return r.OrigineCreation == o; });
  if (n != 0) return n;
  n = PremierArticle(
      t, [&](const T& r) { return r.OrigineCreation == TOrigine{} && r.Libelle == ALibelle; });
  AppelSansEchec(t, static_cast<int64_t>(o), [&] {
    if (n == 0 && !ARechercheSeule) ACreer(n);
    T r;
    if (n == 0 || !t->Lire(n, r)) return;
    r.OrigineCreation = o;
    t->Modifier(n, r);
  });
  return t->ArticleExiste(n) ? n : 0;
}

class TGestionnaireArticlesInitiauxGenreEtablissement : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  // The empty kind, which the table keeps.
  void PreparerArticlesInitiaux(bool ARechercheSeule) override {
    TXiGenreEtablissement* t = FBaseXiSco->XiGenreEtablissement();
    if (!t) return;
    const uint32_t n = Trouver(OCGE_Vide, UString(), ARechercheSeule);
    t->SetNumeroGenreEtablissementVide(n);
  }
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    Trouver(OCGE_Pre_College, Charger(RS_GenreEtablissementCollege), ARechercheSeule);
    Trouver(OCGE_Pre_Lycee, Charger(RS_GenreEtablissementLycee), ARechercheSeule);
  }

 private:
  uint32_t Trouver(TypeOrigineCreationGenreEtablissement o, const UString& ALibelle,
                   bool ARecherche) {
    const uint32_t n = TrouverOuReprendreParLibelle(
        FBaseXiSco->XiGenreEtablissement(), o, ALibelle, ARecherche, [&](uint32_t& ANumero) {
          if (auto s = GetServiceGenreEtablissement(FBaseXiSco)) s->Creer(ALibelle, ANumero);
        });
    ApresRechercheArticleInitial(ARecherche, n);
    return n;
  }
};

class TGestionnaireArticlesInitiauxGrade : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    Trouver(OCG_Pre_PEGC, Charger(RS_GradePEGC), ARechercheSeule);
    Trouver(OCG_Pre_AGREGE, Charger(RS_GradeAGREGE), ARechercheSeule);
    Trouver(OCG_Pre_AE, Charger(RS_GradeAE), ARechercheSeule);
  }

 private:
  void Trouver(TypeOrigineCreationGrade o, const UString& ALibelle, bool ARecherche) {
    const uint32_t n = TrouverOuReprendreParLibelle(FBaseXiSco->XiGrade(), o, ALibelle, ARecherche,
                                                    [&](uint32_t& ANumero) {
                                                      if (auto s = GetServiceGrade(FBaseXiSco))
                                                        s->Creer(ALibelle, ANumero);
                                                    });
    ApresRechercheArticleInitial(ARecherche, n);
  }
};

class TGestionnaireArticlesInitiauxGroupe : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  // The empty group: by origin, else the group without timetable name, else
  // the one without school-life name, else a new one; the one taken or made
  // gets the origin and loses both names. The table keeps it (or none).
  void PreparerArticlesInitiaux(bool ARechercheSeule) override {
    TXiGroupe* t = FBaseXiSco->XiGroupe();
    if (!t) return;
    uint32_t n = t->GetNumeroStd(OCGr_Vide);
    if (n == 0) {
      n = t->ChercherParNomKIV(u"");
      if (n == 0) n = t->ChercherParNomMALVERO(u"");
      if (n == 0 && !ARechercheSeule)
        AppelSansEchec(t, OCGr_Vide, [&] {
          if (auto s = GetServiceCreationGroupe(FBaseXiSco)) s->Creer(UString(), false, false, n);
        });
      if (n != 0 && !ARechercheSeule)
        AppelSansEchec(t, OCGr_Vide, [&] {
          TypeGroupe r;
          if (!t->Lire(n, r)) return;
          r.OrigineCreation = OCGr_Vide;
          r.NomKIV.clear();
          r.NomMALVERO.clear();
          t->Modifier(n, r);
        });
    }
    if (!t->ArticleExiste(n)) n = 0;
    t->SetNumeroGroupeVide(n);
    ApresRechercheArticleInitial(ARechercheSeule, n);
  }
};

}  // namespace formes_eg

// =============================== Declarations ==============================

namespace formes_eg {

TDeclarationTableStockee DeclarationOrigineLibelle(const char16_t* ANom, const TClasse& AClasse,
                                                   TNetBase::TConstructeurNetXi AForme) {
  TDeclarationTableStockee r;
  r.Nom = ANom;
  r.ClasseTable = &AClasse;
  r.FormeCourante = AForme;
  r.Depuis = Depuis(TypeVersion(), TypeVersion{12, 0, 0, 0});
  return r;
}

}  // namespace formes_eg

const TDeclarationTableStockee& DeclarationFonctionProf() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = formes_eg::DeclarationOrigineLibelle(
        u"FONCTIONPROF", TXiFonctionProf::ClasseStatique(), &ConstruireForme<TNetFonctionProf>);
    r.Createur =
        &formes_eg::CreerGestionnaire<formes_eg::TGestionnaireArticlesInitiauxFonctionProf>;
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationGenreEtablissement() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = formes_eg::DeclarationOrigineLibelle(
        u"GENREETABLISSEMENT", TXiGenreEtablissement::ClasseStatique(),
        &ConstruireForme<TNetGenreEtablissement>);
    r.Createur =
        &formes_eg::CreerGestionnaire<formes_eg::TGestionnaireArticlesInitiauxGenreEtablissement>;
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationGrade() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = formes_eg::DeclarationOrigineLibelle(
        u"GRADE", TXiGrade::ClasseStatique(), &ConstruireForme<TNetGrade>);
    r.Createur = &formes_eg::CreerGestionnaire<formes_eg::TGestionnaireArticlesInitiauxGrade>;
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationGroupe() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r;
    r.Nom = u"GROUPE";
    r.ClasseTable = &TXiGroupe::ClasseStatique();
    r.FormeCourante = &ConstruireForme<TNetGroupe>;
    r.FormesAnciennes = {{TypeVersion{21}, &ConstruireForme<TNetGroupeAvant21>}};
    r.Depuis = formes_eg::Depuis(TypeVersion(), TypeVersion());
    r.Createur = &formes_eg::CreerGestionnaire<formes_eg::TGestionnaireArticlesInitiauxGroupe>;
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationGroupeGEP() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r;
    r.Nom = u"GROUPEGEP";
    r.ClasseTable = &TXiGroupeGEP::ClasseStatique();
    r.FormeCourante = &ConstruireForme<TNetGroupeGEP>;
    r.Depuis = formes_eg::Depuis(TypeVersion(), TypeVersion{12, 0, 0, 0});
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationHorsEquipePedagogiqueRestreinte() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r;
    r.Nom = u"HORSEQUIPEPEDAGOGIQUERESTREINTE";
    r.ClasseTable = &TXiHorsEquipePedagogiqueRestreinte::ClasseStatique();
    r.FormeCourante = &ConstruireForme<TNetHorsEquipePedagogiqueRestreinte>;
    r.FormesAnciennes = {
        {TypeVersion{24}, &ConstruireForme<TNetHorsEquipePedagogiqueRestreinteAvant2400>}};
    const TypeVersion v{22, 0, 0, 0};
    r.Depuis = {v, v, v, v};
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationInformationBase() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r;
    r.Nom = u"INFORMATIONBASE";
    r.ClasseTable = &TXiInformationBase::ClasseStatique();
    r.FormeCourante = &ConstruireForme<TNetInformationBase>;
    r.FormesAnciennes = {{TypeVersion{22}, &ConstruireForme<TNetInformationBaseScoAvant22>},
                         {TypeVersion{23}, &ConstruireForme<TNetInformationBaseScoAvant23>},
                         {TypeVersion{24}, &ConstruireForme<TNetInformationBaseScoAvant24>}};
    r.Depuis = formes_eg::Depuis(TypeVersion{20, 0, 0, 0}, TypeVersion());
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationInspecteurPedagogique() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r;
    r.Nom = u"INSPECTEURPEDAGOGIQUE";
    r.ClasseTable = &TXiInspecteurPedagogique::ClasseStatique();
    r.FormeCourante = &ConstruireForme<TNetInspecteurPedagogique>;
    r.FormesAnciennes = {{TypeVersion{23}, &ConstruireForme<TNetInspecteurPedagogiqueAvant23>}};
    r.Depuis = formes_eg::Depuis(TypeVersion{16, 0, 0, 0}, TypeVersion{12, 0, 0, 0});
    return r;
  }();
  return d;
}

}  // namespace tessaron
