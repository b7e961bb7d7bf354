// The stored form of the report-card templates, with the standard template
// and the replacement of the tags of older files.
#include "school/forms/structure/FormesScoMaquettesReleves.h"

#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/ComparateursValeurs.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/structure/FormesScoCompetencesOutils.h"
#include "school/interfaces/structure/ServiceSco_MaquetteReleve.h"
#include "school/model/structure/TableSco_Entete.h"
#include "school/model/structure/TableSco_MaquetteReleve.h"

namespace tessaron {

TS_RESOURCESTRING(RS_CptMaquetteReleveStandard, u"Standard");
TS_RESOURCESTRING(RS_CptBaliseBaremeGeneral, u"<<BarèmeGénéral>>");
TS_RESOURCESTRING(RS_CptBaliseBareme, u"/<<Barème>>");

// --- MAQUETTERELEVE.

TypeOrigineCreationMaquetteReleve OrigineMaquetteReleveDepuisLibelle(UStringView ALibelle) {
  size_t d = 0, f = ALibelle.size();
  while (d < f && ALibelle[d] <= u' ') ++d;
  while (f > d && ALibelle[f - 1] <= u' ') --f;
  int c = 0;
  return ComparerTextesTri(ALibelle.substr(d, f - d), Charger(RS_CptMaquetteReleveStandard), c)
             ? OCMR_Utilisateur
             : OCMR_Pre_Standard;
}

namespace formes_competences {

void ReferenceEntete(std::vector<TReferenceStockee>& r) {
  r.push_back({.ChampIdent = u"IdentEntete",
               .ChampNumero = u"NumeroEntete",
               .Cible = &TXiEntete::ClasseStatique(),
               .Obligatoire = true});
}

}  // namespace formes_competences

void TNetMaquetteReleve::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  formes_competences::ReferenceEntete(r);
}
void TNetMaquetteReleveAvant24_0_0_::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  formes_competences::ReferenceEntete(r);
}
void TNetMaquetteReleveQrvAvant22_0_0_::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  formes_competences::ReferenceEntete(r);
}

void TNetMaquetteReleveAvant24_0_0_::ApresConversionDepuisNet(const TypeNetMaquetteReleve&,
                                                              TypeMaquetteReleve&, IPtr<IErreur>&,
                                                              int32_t) {
  if (ActionBalises) ActionBalises->SetInfos();
}

void TActionRemplacementBalisesMaquetteReleve::Executer(uint32_t ANumero, IPtr<IErreur>&) {
  if (!FActif) return;
  TXiMaquetteReleve* t = FBaseXiSco->XiMaquetteReleve();
  TypeMaquetteReleve r;
  if (!t || !t->Lire(ANumero, r)) return;
  if (r.TitreDevoirBareme.find(Charger(RS_CptBaliseBaremeGeneral)) == UString::npos) return;
  r.TitreDevoirBareme = Charger(RS_CptBaliseBareme);
  t->Modifier(ANumero, r);
}

// --- Initial records.

namespace formes_competences {

class TGestionnaireArticlesInitiauxMaquetteReleve : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    TXiMaquetteReleve* t = FBaseXiSco->XiMaquetteReleve();
    const UString LLibelle = Charger(RS_CptMaquetteReleveStandard);
    const uint32_t n = TrouverOuCreerParOrigine(
        t, OCMR_Pre_Standard,
        // As the unique index of names compares them: ignoring case.
        [&](const TypeMaquetteReleve& r) {
          return ComparerSelonLocale(r.Libelle, LLibelle, NORM_IGNORECASE) == 0;
        },
        [&] {
          uint32_t c = 0;
          if (IPtr<IServiceMaquetteReleve> s = ServiceRecense<IServiceMaquetteReleve>(FBaseXiSco))
            s->Creer(LLibelle, c);
          return c;
        },
        ARechercheSeule, true);
    t->SetNumeroReleveStandard(n);
  }
};

}  // namespace formes_competences

// --- Declarations.

const TDeclarationTableStockee& DeclarationMaquetteReleve() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"MAQUETTERELEVE", &TXiMaquetteReleve::ClasseStatique(),
        &ConstruireForme<TNetMaquetteReleve>,
        DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0}, TypeVersion()));
    r.FormesAnciennes = {{TypeVersion{21}, &ConstruireForme<TNetMaquetteReleveQrvAvant21_0_0_>},
                         {TypeVersion{22}, &ConstruireForme<TNetMaquetteReleveQrvAvant22_0_0_>},
                         {TypeVersion{24}, &ConstruireForme<TNetMaquetteReleveAvant24_0_0_>}};
    r.ActionsPostLecture = [](TNetXi& AForme) {
      auto* f = dynamic_cast<TNetMaquetteReleveAvant24_0_0_*>(&AForme);
      if (!f || !f->GetBase()) return;
      auto a = std::make_unique<TActionRemplacementBalisesMaquetteReleve>(f->GetBase());
      f->ActionBalises = a.get();
      f->AjouterActionPostLecture(std::move(a));
    };
    r.Createur = CreateurGroupeCompetences<
        formes_competences::TGestionnaireArticlesInitiauxMaquetteReleve>();
    return r;
  }();
  return d;
}

void AjouterDeclarationsMaquettesReleves(TListeDeclarationsTables& AListe) {
  AListe.push_back(&DeclarationMaquetteReleve());
}

}  // namespace tessaron
