// The stored forms of the alternations, calendars and the obsolete grid
// sequences, with the initial alternations.
#include <cstdint>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/structure/FormesScoNiveauxAlternancesOutils.h"
#include "school/forms/structure/FormesScoNiveauxModalites.h"
#include "school/interfaces/structure/ServiceSco_Alternance.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_SequenceHoraire.h"

namespace tessaron {

IPtr<IServiceAlternance> GetServiceAlternance(const TBaseXi* ABase) {
  return Service<IServiceAlternance>(ABase);
}

// --- SEQUENCEGRILLE

void TNetSequenceGrilleAvant23::ApresConversionDepuisNet(const TypeNetSequenceGrille& s,
                                                         TypeNetSequenceGrille&, IPtr<IErreur>&,
                                                         int32_t) {
  if (s.Ident == 0) return;
  const uint32_t LSequence = FCompteur++;
  TXiSequenceHoraire* t = BaseXiSco() ? BaseXiSco()->XiSequenceHoraire() : nullptr;
  if (!t || t->ChercherSequenceHoraire(LSequence) != 0) return;
  TypeSequenceHoraire r;
  t->ValeursParDefaut(r);
  r.Sequence = LSequence;
  r.Code = s.Nom;
  r.AffichageEcran = s.AffichageSequence[0];
  r.AffichageImpression = s.AffichageSequence[1];
  t->CreerArticle(r);
}

namespace {

// --- Forms without hooks.

class TNetAlternance : public TNetXiScoType<TypeAlternance, TypeNetAlternance> {
 public:
  TS_CLASSE(TNetAlternance, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};
class TNetCalendrier : public TNetXiScoType<TypeCalendrier, TypeNetCalendrier> {
 public:
  TS_CLASSE(TNetCalendrier, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// --- Creators.

// The five predefined alternations, by their origin only; a failing
// service leaves the slot none.
class TGestionnaireArticlesInitiauxAlternance : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    TXiAlternance* t = FBaseXiSco->XiAlternance();
    const uint32_t N =
        FBaseXiSco->ParametresAnnee() ? FBaseXiSco->ParametresAnnee()->GetNombreSemaines() : 0;
    TypeDomaine LAnnee;
    LAnnee.AjouterIntervalle(KPremiereSemaineDomaine, KDerniereSemaineDomaine);
    const struct {
      TypeOrigineCreationAlternance Origine;
      UString Code;
      uint32_t Numerateur;
      TypeChoixFrequencePlace Choix;
      TypeDomaine Domaine;
    } LAlternances[] = {
        {OCA_Vide, UString(), 0, CChoixFrequenceH, TypeDomaine()},
        {OCA_Pre_H, Charger(RS_CodeAlternanceH), N, CChoixFrequenceH, LAnnee},
        {OCA_Pre_Q, Charger(RS_CodeAlternanceQ), (N + 1) / 2, CChoixFrequenceQZ, LAnnee},
        {OCA_Pre_Q1, Charger(RS_CodeAlternanceQ1), (N + 1) / 2, CChoixFrequenceQZ1, LAnnee},
        {OCA_Pre_Q2, Charger(RS_CodeAlternanceQ2), (N + 1) / 2, CChoixFrequenceQZ2, LAnnee},
    };
    for (const auto& a : LAlternances) {
      uint32_t n = t->ChercherParOrigine(a.Origine);
      if (n == 0 && !ARechercheSeule) {
        try {
          if (auto s = GetServiceAlternance(FBaseXiSco))
            s->Creer(a.Origine, a.Code, a.Numerateur, a.Choix, a.Domaine, n);
        } catch (...) {
          TracerEchecArticleInitial(t, a.Origine, MessageDe(std::current_exception(), u"?"));
          n = 0;
        }
      }
      t->SetNumeroStd(a.Origine, n);
    }
  }
};

}  // namespace

const TDeclarationTableStockee& DeclarationAlternance() {
  static const TDeclarationTableStockee d = [] {
    auto r = DeclarerTable(u"ALTERNANCE", &TXiAlternance::ClasseStatique(),
                           &ConstruireForme<TNetAlternance>, DepuisProduits(KV20AC, {}, KV12AC));
    r.Createur = &CreerAC<TGestionnaireArticlesInitiauxAlternance>;
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationCalendrier() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"CALENDRIER", &TXiCalendrier::ClasseStatique(),
                    &ConstruireForme<TNetCalendrier>, DepuisProduits(KV20AC, {}, KV12AC));
  return d;
}

const TDeclarationTableStockee& DeclarationSequenceGrille() {
  static const TDeclarationTableStockee d = [] {
    auto r =
        DeclarerTable(u"SEQUENCEGRILLE", nullptr, &ConstruireForme<TNetSequenceGrilleAvant23>, {});
    // Only the school-life product's files below 23; no other base declares
    // the table (the last row reaches the highest version).
    r.FormesAnciennes = {
        {TypeVersion{23}, &ConstruireForme<TNetSequenceGrilleAvant23>, 1u << PCV_MALVERO},
        {TypeVersion{255, 255, 255, 255}, nullptr}};
    return r;
  }();
  return d;
}

}  // namespace tessaron
