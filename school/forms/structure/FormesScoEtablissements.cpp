// The stored forms of the establishments, the base's establishments and
// streams, with their initial records, the renaming of the predefined
// streams of older files and the converter that fills the report-book
// teachings.
#include <cstdint>
#include <utility>
#include <vector>

#include "database/DictionnaireConvertisseurs.h"
#include "database/NetXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/serialisation/TypeVersion.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/settings/FormesScoEtablissementsGroupesOutils.h"
#include "school/forms/structure/FormesScoEtablissementsPartitions.h"
#include "school/interfaces/grading/ServiceSco_LivretScolaire.h"
#include "school/interfaces/structure/ServiceSco_EtablissementBase.h"
#include "school/interfaces/structure/ServiceSco_Filiere.h"
#include "school/interfaces/structure/ServiceSco_GenreEtablissement.h"
#include "school/interfaces/structure/ServiceSco_Groupe.h"
#include "school/interfaces/structure/ServiceSco_PartieDeClasse.h"
#include "school/interfaces/structure/ServiceSco_PeriodeCalendrier.h"
#include "school/interfaces/structure/ServiceSco_Ponderation.h"
#include "school/model/people/TableSco_HorsEquipePedagogiqueRestreinte.h"
#include "school/model/structure/TableSco_Entete.h"
#include "school/model/structure/TableSco_Etablissement.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_Filiere.h"
#include "school/model/structure/TableSco_GenreEtablissement.h"

namespace tessaron {

TS_RESOURCESTRING(RS_NomEtablissementInitial, u"Corvalis");

// --- Service accessors.

IPtr<IServiceFiliere> GetServiceFiliere(const TBaseXi* b) {
  return formes_eg::ServiceOuRien<IServiceFiliere>(b);
}
IPtr<IServiceGroupe> GetServiceGroupe(const TBaseXi* b) {
  return formes_eg::ServiceOuRien<IServiceGroupe>(b);
}
IPtr<IServiceGenreEtablissement> GetServiceGenreEtablissement(const TBaseXi* b) {
  return formes_eg::ServiceOuRien<IServiceGenreEtablissement>(b);
}
IPtr<IServiceLivretScolaire> GetServiceLivretScolaire(const TBaseXi* b) {
  return formes_eg::ServiceOuRien<IServiceLivretScolaire>(b);
}
IPtr<IServicePartieDeClasse> GetServicePartieDeClasse(const TBaseXi* b) {
  return formes_eg::ServiceOuRien<IServicePartieDeClasse>(b);
}
IPtr<IServicePeriodeCalendrier> GetServicePeriodeCalendrier(const TBaseXi* b) {
  return formes_eg::ServiceOuRien<IServicePeriodeCalendrier>(b);
}
IPtr<IServicePonderation> GetServicePonderation(const TBaseXi* b) {
  return formes_eg::ServiceOuRien<IServicePonderation>(b);
}

// =============================== ETABLISSEMENT ==============================

void TNetEtablissement::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back({.ChampIdent = u"IdentCoordonnees",
               .ChampNumero = u"NumeroCoordonnees",
               .Cible = &TXiCoordonnees::ClasseStatique()});
  r.push_back({.ChampIdent = u"IdentGenreEtablissement",
               .ChampNumero = u"NumeroGenreEtablissement",
               .Cible = &TXiGenreEtablissement::ClasseStatique()});
  r.push_back({.ChampIdent = u"IdentZone",
               .ChampNumero = u"NumeroZone",
               .Cible = &TXiZone::ClasseStatique()});
}

void TNetEtablissement::ApresConversionDepuisNet(const TypeNetEtablissement& s,
                                                 TypeEtablissement& m, IPtr<IErreur>& e, int32_t) {
  formes_eg::OrdinalVersEnum(*this, s.Statut, m.Statut, u"Statut", e);
}

void TNetEtablissement::ApresConversionVersNet(const TypeEtablissement& m, TypeNetEtablissement& s,
                                               IPtr<IErreur>&, uint32_t, int32_t) {
  s.Statut = m.Statut;
}

// ============================= ETABLISSEMENTBASE ============================

namespace formes_eg {

void ReferencesEtablissementBase(std::vector<TReferenceStockee>& r) {
  r.push_back({.ChampIdent = u"IdentEtablissement",
               .ChampNumero = u"NumeroEtablissement",
               .Cible = &TXiEtablissement::ClasseStatique(),
               .Obligatoire = true});
  r.push_back({.ChampIdent = u"IdentEnteteParDefaut",
               .ChampNumero = u"NumeroEnteteParDefaut",
               .Cible = &TXiEntete::ClasseStatique(),
               .Obligatoire = true});
}

// Rank and construction origin, stored as Cardinals, in every layout.
template <class TNet>
void RangEtOrigineDepuisNet(TNetXi& f, const TNet& s, TypeEtablissementBase& m, IPtr<IErreur>& e) {
  OrdinalVersEnum(f, s.Rang, m.Rang, u"Rang", e);
  OrdinalVersEnum(f, s.OrigineConstruction, m.OrigineConstruction, u"OrigineConstruction", e);
}

// Files below 23 have a single export path and no partner.
void ExportationAvant23(const UString& AChemin, TypeEtablissementBase& m) {
  m.ExportationSocleENT = TypeExportationSocleEnt();
  m.ExportationSocleENT.SocleEntPartenaire = 0;  // TSEP_Aucun
  m.ExportationSocleENT.SocleEntDestination = TSED_Chemin;
  m.ExportationSocleENT.CheminExportationSocleEnt = AChemin;
}

}  // namespace formes_eg

void TNetEtablissementBase::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  formes_eg::ReferencesEtablissementBase(r);
}

void TNetEtablissementBase::ApresConversionDepuisNet(const TypeNetEtablissementBase& s,
                                                     TypeEtablissementBase& m, IPtr<IErreur>& e,
                                                     int32_t) {
  formes_eg::RangEtOrigineDepuisNet(*this, s, m, e);
  // The export record is copied whole: its two bytes are checked here.
  TypeExportationSocleEnt& x = m.ExportationSocleENT;
  if (x.SocleEntPartenaire >= KNombrePartenairesSocleEnt) {
    ErreurConversionLecture(
        e, formes_eg::TexteValeurHorsLimites(u"SocleEntPartenaire", x.SocleEntPartenaire));
    x.SocleEntPartenaire = 0;
  }
  if (x.SocleEntDestination > TSED_Url) {
    ErreurConversionLecture(
        e, formes_eg::TexteValeurHorsLimites(u"SocleEntDestination", x.SocleEntDestination));
    x.SocleEntDestination = TSED_Chemin;
  }
}

void TNetEtablissementBase::ApresConversionVersNet(const TypeEtablissementBase& m,
                                                   TypeNetEtablissementBase& s, IPtr<IErreur>&,
                                                   uint32_t, int32_t) {
  s.Rang = m.Rang;
  s.OrigineConstruction = m.OrigineConstruction;
}

void TNetEtablissementBaseScoAvant2300::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  formes_eg::ReferencesEtablissementBase(r);
}

void TNetEtablissementBaseScoAvant2300::ApresConversionDepuisNet(
    const TypeNetEtablissementBaseScoAvant2300& s, TypeEtablissementBase& m, IPtr<IErreur>& e,
    int32_t) {
  formes_eg::RangEtOrigineDepuisNet(*this, s, m, e);
  formes_eg::ExportationAvant23(s.CheminExportationSocleEnt, m);
}

void TNetEtablissementBaseScoAvant2200::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  formes_eg::ReferencesEtablissementBase(r);
}

void TNetEtablissementBaseScoAvant2200::ApresConversionDepuisNet(
    const TypeNetEtablissementBaseScoAvant2200& s, TypeEtablissementBase& m, IPtr<IErreur>& e,
    int32_t) {
  formes_eg::RangEtOrigineDepuisNet(*this, s, m, e);
  formes_eg::ExportationAvant23(s.CheminExportationSocleEnt, m);
}

// ================================== FILIERE =================================

namespace formes_eg {

// Origins 1 to 42.
constexpr TChaineRessource KLibellesFilieres[] = {
    {"RS_Filiere01", u"6ème"},
    {"RS_Filiere02", u"5ème"},
    {"RS_Filiere03", u"4ème (y.c. technologiques)"},
    {"RS_Filiere04", u"3ème (y.c. technologiques et projet professionnel)"},
    {"RS_Filiere05", u"Autres niveaux de collège (CLIPA, CPA, UPI, CLR, alternance)"},
    {"RS_Filiere06", u"Total des SEGPA"},
    {"RS_Filiere07", u"Seconde de détermination"},
    {"RS_Filiere08", u"Autres secondes (techno spécifique, BT et spéciale)"},
    {"RS_Filiere09", u"1ère S"},
    {"RS_Filiere10", u"1ère L"},
    {"RS_Filiere11", u"1ère ES"},
    {"RS_Filiere12", u"1ère STI2D"},
    {"RS_Filiere13", u"1ère STL"},
    {"RS_Filiere14", u"1ère ST2S"},
    {"RS_Filiere15", u"1ère STD2A"},
    {"RS_Filiere16", u"Autres 1ère technologiques"},
    {"RS_Filiere17", u"1ère d'adaptation"},
    {"RS_Filiere18", u"Terminale S"},
    {"RS_Filiere19", u"Terminale L"},
    {"RS_Filiere20", u"Terminale ES"},
    {"RS_Filiere21", u"Terminale STI2D"},
    {"RS_Filiere22", u"Terminale STL"},
    {"RS_Filiere23", u"Terminale ST2S"},
    {"RS_Filiere24", u"Terminale STD2A"},
    {"RS_Filiere25", u"Autres terminales technologiques"},
    {"RS_Filiere26", u"1ère année de CAP (en 2 ans) production"},
    {"RS_Filiere27", u"1ère année de CAP (en 2 ans) services"},
    {"RS_Filiere28", u"2ème année de CAP (en 2 ans) production"},
    {"RS_Filiere29", u"2ème année de CAP (en 2 ans) services"},
    {"RS_Filiere30", u"2nde professionnelle (BEP en 2 ans) production"},
    {"RS_Filiere31", u"2nde professionnelle (BEP en 2 ans) services"},
    {"RS_Filiere32", u"Terminale professionnelle (BEP en 2 ans) production"},
    {"RS_Filiere33", u"Terminale professionnelle (BEP en 2 ans) services"},
    {"RS_Filiere34", u"1ère professionnelle (BAC PRO en 3 ans) production"},
    {"RS_Filiere35", u"1ère professionnelle (BAC PRO en 3 ans) services"},
    {"RS_Filiere36", u"Terminale professionnelle (BAC PRO en 3 ans) production"},
    {"RS_Filiere37", u"Terminale professionnelle (BAC PRO en 3 ans) services"},
    {"RS_Filiere38", u"4ème technologique"},
    {"RS_Filiere39", u"3ème technologique et à voie professionnelle"},
    {"RS_Filiere40", u"Autres niveaux de second cycle professionnel"},
    {"RS_Filiere41", u"1ère STMG"},
    {"RS_Filiere42", u"Terminale STMG"},
};
static_assert(std::size(KLibellesFilieres) == OCF_Pre_Lycee_TermSTMG);

TypeGenreFiliere GenreFiliereStd(int AOrigine) {
  if (AOrigine <= 6) return College;
  if (AOrigine <= 25) return Lycee;
  if (AOrigine <= 40) return Professionnel;
  return Lycee;
}

// The streams whose labels files below 24 may hold changed by a user.
bool EstFiliereRenommee(TypeOrigineCreationFiliere o) {
  switch (o) {
    case OCF_Pre_Lycee_1ereSTI2D:
    case OCF_Pre_Lycee_1ereST2S:
    case OCF_Pre_Lycee_1ereSTD2A:
    case OCF_Pre_Lycee_TerSTI2D:
    case OCF_Pre_Lycee_TerST2S:
    case OCF_Pre_Lycee_TerST2DA:
      return true;
    default:
      return false;
  }
}

}  // namespace formes_eg

UString LibelleFiliereStd(TypeOrigineCreationFiliere AOrigine) {
  if (AOrigine < OCF_Pre_College_6eme || AOrigine > OCF_Pre_Lycee_TermSTMG) return {};
  return Charger(formes_eg::KLibellesFilieres[AOrigine - 1]);
}

void TNetFiliere::DeclarerReferences(std::vector<TReferenceStockee>&) {}

// The older origins are the first 41 current ones, by value; the generic
// step cannot tell them apart from the two that came later.
void TNetFiliereScoAvant24::ConvertirDepuisNet(const TypeNetFiliereScoAvant24& s, TypeFiliere& m,
                                               IPtr<IErreur>& e, int32_t AMode) {
  const TypeOrigineCreationFiliere LAvant = m.OrigineCreation;
  TFormeStockeeAncienne::ConvertirDepuisNet(s, m, e, AMode);
  if (s.OrigineCreation > OCF_Pre_Pro_AutresPro_ScoAvant24) {
    if (s.OrigineCreation <= OCF_Pre_Lycee_TermSTMG)
      ErreurConversionLecture(
          e, formes_eg::TexteValeurHorsLimites(u"OrigineCreation", s.OrigineCreation));
    m.OrigineCreation = LAvant;
  }
  if (FAction) FAction->Activer();
}

void TActionRenommageLibelleArticleInitiaux::Executer(uint32_t ANumero, IPtr<IErreur>&) {
  TXiFiliere* t = FBaseXiSco->XiFiliere();
  TypeFiliere r;
  if (!t || !t->Lire(ANumero, r) || !formes_eg::EstFiliereRenommee(r.OrigineCreation)) return;
  r.LibelleCourt = LibelleFiliereStd(r.OrigineCreation);
  r.LibelleLong = r.LibelleCourt;
  t->Modifier(ANumero, r);
}

void TLecteurFilieresOfficielles::Convertir(IPtr<IErreur>&) {
  auto* b = dynamic_cast<TBaseXiSco*>(FBase);
  if (!b || !b->XiEnseignementLivretScolaire() ||
      b->XiEnseignementLivretScolaire()->NbArticles() > 0)
    return;
  formes_eg::AppelSansEchec(b->XiEnseignementLivretScolaire(), 0, [&] {
    if (IPtr<IServiceLivretScolaire> s = GetServiceLivretScolaire(b))
      s->SynchroniserBaseDepuisXml();
  });
}

// =========================== Initial-record creators =========================

namespace formes_eg {

class TGestionnaireArticlesInitiauxEtablissementBase : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  // The main establishment, only in a table that held no article.
  void CompleterTableVide(int32_t ANombreArticles) override {
    TXiEtablissementBase* t = FBaseXiSco->XiEtablissementBase();
    if (ANombreArticles != 0 || !t || t->GetNumeroParRang(Et_Principal) != 0) return;
    // The main establishment names the principal header: it waits for the
    // headers' service to have made it.
    if (TXiEntete* e = FBaseXiSco->XiEntete(); e && e->NumeroEnteteParDefaut() == 0) return;
    AppelSansEchec(t, Et_Principal, [&] {
      uint32_t n = 0;
      if (auto s = ServiceOuRien<IServiceEtablissementBase>(FBaseXiSco))
        s->Creer(Et_Principal, Charger(RS_NomEtablissementInitial), UString(), n);
    });
  }
};

class TGestionnaireArticlesInitiauxFiliere : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  // By origin; else, only when creation is allowed, the stream of the same
  // kind and short label, or a new one, takes the origin.
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    TXiFiliere* t = FBaseXiSco->XiFiliere();
    if (!t) return;
    for (int o = OCF_Pre_College_6eme; o <= OCF_Pre_Lycee_TermSTMG; ++o) {
      const auto LOrigine = static_cast<TypeOrigineCreationFiliere>(o);
      uint32_t n = t->GetNumeroStd(LOrigine);
      if (n == 0 && !ARechercheSeule) n = Reprendre(t, LOrigine);
      ApresRechercheArticleInitial(ARechercheSeule, n);
    }
  }

 private:
  uint32_t Reprendre(TXiFiliere* t, TypeOrigineCreationFiliere o) {
    const TypeGenreFiliere LGenre = GenreFiliereStd(o);
    const UString LLibelle = LibelleFiliereStd(o);
    uint32_t n = t->GetNumeroParGenreEtLibelle(LGenre, LLibelle);
    // Only a user's stream is claimed.
    if (n != 0 && t->Article(n).OrigineCreation != OCF_Utilisateur) return 0;
    AppelSansEchec(t, o, [&] {
      if (n == 0) {
        auto s = GetServiceFiliere(FBaseXiSco);
        if (!s) return;
        s->Creer(LGenre, LLibelle, UString(), n);
      }
      TypeFiliere r;
      if (n == 0 || !t->Lire(n, r)) return;
      r.OrigineCreation = o;
      t->Modifier(n, r);
    });
    return n;
  }
};

}  // namespace formes_eg

// =============================== Declarations ==============================

const TDeclarationTableStockee& DeclarationEtablissement() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r;
    r.Nom = u"ETABLISSEMENT";
    r.ClasseTable = &TXiEtablissement::ClasseStatique();
    r.FormeCourante = &ConstruireForme<TNetEtablissement>;
    r.Depuis = formes_eg::Depuis(TypeVersion{16, 0, 0, 0}, TypeVersion{12, 0, 0, 0});
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationEtablissementBase() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r;
    r.Nom = u"ETABLISSEMENTBASE";
    r.ClasseTable = &TXiEtablissementBase::ClasseStatique();
    r.FormeCourante = &ConstruireForme<TNetEtablissementBase>;
    r.FormesAnciennes = {{TypeVersion{22}, &ConstruireForme<TNetEtablissementBaseScoAvant2200>},
                         {TypeVersion{23}, &ConstruireForme<TNetEtablissementBaseScoAvant2300>}};
    r.Depuis = formes_eg::Depuis(TypeVersion{16, 0, 0, 0}, TypeVersion{12, 0, 0, 0});
    r.Createur =
        &formes_eg::CreerGestionnaire<formes_eg::TGestionnaireArticlesInitiauxEtablissementBase>;
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationFiliere() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r;
    r.Nom = u"FILIERE";
    r.ClasseTable = &TXiFiliere::ClasseStatique();
    r.FormeCourante = &ConstruireForme<TNetFiliere>;
    r.FormesAnciennes = {{TypeVersion{24}, &ConstruireForme<TNetFiliereScoAvant24>}};
    r.Depuis = formes_eg::Depuis(TypeVersion{20, 0, 0, 0}, TypeVersion());
    r.Createur = &formes_eg::CreerGestionnaire<formes_eg::TGestionnaireArticlesInitiauxFiliere>;
    // The renaming runs only on articles of the older form.
    r.ActionsPostLecture = [](TNetXi& f) {
      auto* a = dynamic_cast<TNetFiliereScoAvant24*>(&f);
      if (!a || !f.GetBase()) return;
      auto LAction = std::make_unique<TActionRenommageLibelleArticleInitiaux>(f.GetBase());
      a->SetActionRenommage(LAction.get());
      f.AjouterActionPostLecture(std::move(LAction));
    };
    r.Convertisseurs = [](TNetBase& b, TDictionnaireConvertisseurs& c) {
      // Only when the table is read from the file.
      if (!b.GetBaseXi() || !b.GetNetTableParNom(u"FILIERE") ||
          c.ContainsKey(KNomConvertisseurFilieres))
        return;
      c.AjouterConvertisseur(KNomConvertisseurFilieres,
                             Nouveau<TLecteurFilieresOfficielles>(b.GetBaseXi()));
    };
    return r;
  }();
  return d;
}

void AjouterDeclarationsEtablissementsPartitions(TListeDeclarationsTables& AListe) {
  for (const TDeclarationTableStockee* d :
       {&DeclarationEtablissement(), &DeclarationEtablissementBase(), &DeclarationFiliere(),
        &DeclarationGenreEtablissement(), &DeclarationGroupe(), &DeclarationGroupeGEP(),
        &DeclarationPartieDeClasse(), &DeclarationPartition(), &DeclarationPeriodeCalendrier(),
        &DeclarationPonderation()})
    AListe.push_back(d);
}

}  // namespace tessaron
