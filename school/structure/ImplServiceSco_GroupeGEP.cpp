// The national groups service of a base (IServiceGroupeGEP), called by the
// clients, by the national import and by the establishments' transfer. Its
// setters check existence alone; the establishment given must exist, the
// contract be 0 or exist, in a direct call too. A deletion first unbinds
// the school groups bound to the national group (through the groups
// service), then deletes its division and pupil relations and its national
// services; a service of those is needed only when something names the
// national group. The transfer moves what it can and deletes the rest.
// Rights are checked at dispatch. Main thread only.
#include <set>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/life/ServiceSco_RelationGroupeEleveGEP.h"
#include "school/interfaces/structure/ServiceSco_Groupe.h"
#include "school/interfaces/structure/ServiceSco_GroupeGEP.h"
#include "school/interfaces/structure/ServiceSco_RelationGroupeDivisionGEP.h"
#include "school/interfaces/structure/ServiceSco_ServiceGEP.h"
#include "school/model/life/TableSco_RelationGroupeEleveGEP.h"
#include "school/model/structure/TableSco_Contrat.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_GroupeGEP.h"
#include "school/model/structure/TableSco_RelationGroupeDivisionGEP.h"
#include "school/model/structure/TableSco_ServiceGEP.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

namespace service_groupegep {

TS_RESOURCESTRING(RS_GroupeGEPNonSupprime,
                  u"GroupeGEP non supprimé après echec de transfert vers un autre établissement");

constexpr auto A = OOT_AnnulerSiErreur;

void LibererGroupeGEP(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const uint32_t N = AAppel.Numero;
  if (auto l = ArticlesDontChampVaut(B->XiGroupe(), u"NumeroGroupeGEP", N); !l.empty()) {
    IPtr<IServiceGroupe> s = ServiceRequis<IServiceGroupe>(B);
    for (uint32_t g : l) s->ModifierGroupeGEP(g, 0);
  }
  // The divisions of the national group, not those of a division of the
  // same number.
  TXiRelationGroupeDivisionGEP* td = B->XiRelationGroupeDivisionGEP();
  std::vector<uint32_t> LDivisions;
  for (uint32_t n : ArticlesDontChampVaut(td, u"NumeroGroupe", N))
    if (td->Article(n).GenreRelationRessourceGEP == tgr_GroupeComposante) LDivisions.push_back(n);
  if (!LDivisions.empty())
    ServiceRequis<IServiceRelationGroupeDivisionGEP>(B)->SupprimerTableau(LDivisions, A);
  if (auto l = ArticlesDontChampVaut(B->XiRelationGroupeEleveGEP(), u"NumeroGroupeGEP", N);
      !l.empty())
    ServiceRequis<IServiceRelationGroupeEleveGEP>(B)->SupprimerTableau(l, A);
  // The national services of the national group, not those of a division
  // of the same number.
  std::vector<uint32_t> LServices;
  TXiServiceGEP* ts = B->XiServiceGEP();
  for (uint32_t n : ArticlesDontChampVaut(ts, u"NumeroGroupe", N))
    if (ts->Article(n).EstGroupeGEP()) LServices.push_back(n);
  if (!LServices.empty()) ServiceRequis<IServiceServiceGEP>(B)->SupprimerTableau(LServices, A);
}

constexpr auto& GroupesGEP = TableSco<&TBaseXiSco::XiGroupeGEP>;
constexpr auto& EtablissementsBase = TableSco<&TBaseXiSco::XiEtablissementBase>;
constexpr auto& Contrats = TableSco<&TBaseXiSco::XiContrat>;

class TMethodesGroupeGEP : public TObjetInterfacable, public TNonApplicable_IServiceGroupeGEP {
 public:
  TS_CLASSE(TMethodesGroupeGEP, TObjetInterfacable)
  TS_INTERFACES(IServiceGroupeGEP)
  explicit TMethodesGroupeGEP(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  void TransfererDEtablissementsVersEtablissement(
      uint32_t ANumeroEtablissementDest, std::span<const uint32_t> ATableauEtablissements) override;

 private:
  TBaseXiSco* FBase;
};

// The national groups of the listed establishments, in the order found
// without repeats, each moved in a level of its own; those that cannot
// move are deleted, continuing on error.
void TMethodesGroupeGEP::TransfererDEtablissementsVersEtablissement(
    uint32_t ANumeroEtablissementDest, std::span<const uint32_t> ATableauEtablissements) {
  TCustomXi::VerifierArticleExiste(FBase->XiEtablissementBase(), ANumeroEtablissementDest, false);
  std::vector<uint32_t> LGroupes;
  std::set<uint32_t> LVus;
  for (uint32_t e : ATableauEtablissements)
    for (uint32_t g : FBase->XiGroupeGEP()->ListerParEtablissementBase(e))
      if (LVus.insert(g).second) LGroupes.push_back(g);
  IPtr<IServiceGroupeGEP> s = ServiceRequis<IServiceGroupeGEP>(FBase);
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  std::vector<uint32_t> LEcartes;
  for (uint32_t g : LGroupes) {
    try {
      TPorteeTransaction LElement(FBase, 0, TypeRepliTransaction::Tables);
      s->ModifierEtablissementBase(g, ANumeroEtablissementDest);
      LElement.Valider();
    } catch (const Exception&) {
      LEcartes.push_back(g);
    }
  }
  if (!LEcartes.empty()) {
    IPtr<IResultat> r = s->SupprimerTableau(LEcartes, OOT_ContinuerSiErreur);
    if (r && r->EstErreur()) throw EEtapeRefusee(Charger(RS_GroupeGEPNonSupprime));
  }
  LPortee.Valider();
}

}  // namespace service_groupegep

const TDeclarationService& DeclarationServiceGroupeGEP() {
  using enum TypeOperationDeclaree;
  using namespace service_groupegep;
  auto Setter = [](const char16_t* AMethode, bool ATableau = false, const char16_t* AChamp = u"") {
    return TOperationDeclaree{.Methode = AMethode,
                              .Genre = Modification,
                              .Champ = AChamp,
                              .Tableau = ATableau,
                              .ControlerParDefaut = false};
  };
  static const TDeclarationService d{
      .Nom = u"TServiceGroupeGEP",
      .Interface = IServiceGroupeGEP::IID,
      .Table = &GroupesGEP,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     Setter(u"ModifierNom"),
                     Setter(u"ModifierEffectif"),
                     Setter(u"ModifierTraite"),
                     Setter(u"ModifierANFF"),
                     Setter(u"ModifierEtablissementBase", false, u"NumeroEtablissementBase"),
                     Setter(u"ModifierContrat", false, u"NumeroContrat"),
                     Setter(u"ModifierContratTableau", true, u"NumeroContrat"),
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &LibererGroupeGEP},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .ControlerParDefaut = false,
                      .Avant = &LibererGroupeGEP}},
      .Liens = {{u"Creer", u"ANumeroEtablissementBase", &EtablissementsBase,
                 TypeControleLien::Existant},
                {u"ModifierEtablissementBase", u"ANumeroEtablissementBase", &EtablissementsBase,
                 TypeControleLien::Existant},
                {u"ModifierContrat", u"ANumeroContrat", &Contrats,
                 TypeControleLien::ZeroOuExistant},
                {u"ModifierContratTableau", u"ANumeroContrat", &Contrats,
                 TypeControleLien::ZeroOuExistant},
                {u"TransfererDEtablissementsVersEtablissement", u"ANumeroEtablissementDest",
                 &EtablissementsBase},
                {u"TransfererDEtablissementsVersEtablissement", u"ATableauEtablissements.Elements",
                 &EtablissementsBase}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesGroupeGEP>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceGroupeGEP);

}  // namespace tessaron
