// The stored forms of the kinds of establishment, groups and national
// groups, with their initial records.
#include <cstdint>
#include <vector>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/serialisation/TypeVersion.h"
#include "school/base/EntetesBaseSco.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/settings/FormesScoEtablissementsGroupesOutils.h"
#include "school/forms/structure/FormesScoEtablissementsPartitions.h"
#include "school/interfaces/structure/ServiceSco_Groupe.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_GenreEtablissement.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_GroupeGEP.h"

namespace tessaron {

// ============================= Simple references ============================

void TNetGenreEtablissement::DeclarerReferences(std::vector<TReferenceStockee>&) {}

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

// =========================== Initial-record creators =========================

namespace formes_eg {

TS_RESOURCESTRING(RS_GenreEtablissementCollege, u"COLLEGE");
TS_RESOURCESTRING(RS_GenreEtablissementLycee, u"LYCEE");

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
          if (auto s = GetServiceGroupe(FBaseXiSco)) s->Creer(UString(), false, false, n);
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

}  // namespace tessaron
