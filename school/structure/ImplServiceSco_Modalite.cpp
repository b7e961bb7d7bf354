// The teaching modalities service of a base (IServiceModalite), called by
// the clients, the initial-record creator of the modalities and the
// national modalities service. ModifierModaliteGEP takes 0 or an existing
// national modality and checks no default article; ModifierCode and the
// deletion refuse the empty and the "CG" modalities. TraiterCorrespondances
// matches every modality to the national one of its code (else the national
// "CG", else none) and makes a modality for each untreated national one no
// modality has the code of; the national modalities its last step links or
// creates stay untreated. A deletion first gives the modality's courses
// the "CG" modality over every week through the course service; a course
// that refuses raises TResultatBaseSuppressionElementImpossible and nothing
// is deleted. Rights are checked at dispatch. Main thread only.
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/structure/ServiceSco_Modalite.h"
#include "school/interfaces/structure/ServiceSco_ModaliteGEP.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/model/structure/TableSco_Modalite.h"
#include "school/model/structure/TableSco_ModaliteGEP.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

namespace service_modalite {

constexpr auto C = OOT_ContinuerSiErreur;

constexpr auto& Modalites = TableSco<&TBaseXiSco::XiModalite>;
constexpr auto& ModalitesGEP = TableSco<&TBaseXiSco::XiModaliteGEP>;

// The courses of the modality move to "CG" first.
void DeplacerCoursVersCG(TAppelDeclare& a) {
  const std::vector<uint32_t> l =
      ArticlesDontChampVaut(a.Base->XiCours(), u"NumeroModalite", a.Numero);
  if (l.empty()) return;
  TypeDomaine LTout;
  LTout.AjouterIntervalle(KPremiereSemaineDomaine, KDerniereSemaineDomaine);
  const uint32_t LCG = a.Base->XiModalite()->NumeroModaliteCG();
  if (!ServiceRequis<IServiceCours>(a.Base)->ModifierModalite(l, LTout, LCG).empty())
    throw EResultat(Nouveau<TResultatBaseSuppressionElementImpossible>());
}

class TMethodesModalite : public TObjetInterfacable, public TNonApplicable_IServiceModalite {
 public:
  TS_CLASSE(TMethodesModalite, TObjetInterfacable)
  TS_INTERFACES(IServiceModalite)
  explicit TMethodesModalite(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  void TraiterCorrespondances() override {
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    TXiModalite* M = FBase->XiModalite();
    TXiModaliteGEP* G = FBase->XiModaliteGEP();
    IPtr<IServiceModalite> s = ServiceRequis<IServiceModalite>(FBase);
    std::vector<uint32_t> LLiees, LSansCorrespondance;
    std::vector<uint32_t> LModalites;
    for (uint32_t n : *M) LModalites.push_back(n);
    for (uint32_t m : LModalites) {
      if (m == M->NumeroModaliteVide()) continue;
      const TypeModalite r = M->Article(m);
      if (const TypeModaliteGEP* g = G->TrouverArticle(r.NumeroModaliteGEP); g && g->Code == r.Code)
        continue;
      uint32_t LNationale = G->GetNumeroParCode(r.Code);
      if (LNationale == 0) LNationale = G->GetNumeroParCode(Charger(RS_CodeModaliteCG));
      if (LNationale == 0) {
        LSansCorrespondance.push_back(m);
        continue;
      }
      s->ModifierModaliteGEP(m, LNationale);
      LLiees.push_back(LNationale);
    }
    if (!LLiees.empty())
      ServiceRequis<IServiceModaliteGEP>(FBase)->ModifierTraiteTableau(LLiees, true, C);
    if (!LSansCorrespondance.empty()) s->ModifierModaliteGEPTableau(LSansCorrespondance, 0, C);
    std::vector<uint32_t> LNationales;
    for (uint32_t n : *G) LNationales.push_back(n);
    for (uint32_t g : LNationales) {
      const TypeModaliteGEP n = G->Article(g);
      if (n.Traite) continue;
      if (const uint32_t m = M->ChercherParCode(n.Code)) {
        if (M->Article(m).NumeroModaliteGEP == 0) s->ModifierModaliteGEP(m, g);
        continue;
      }
      uint32_t LCree = 0;
      s->Creer(g, OCMod_Utilisateur, n.Code, UString(), LCree);
    }
    LPortee.Valider();
  }

 private:
  TBaseXiSco* FBase;
};

}  // namespace service_modalite

const TDeclarationService& DeclarationServiceModalite() {
  using enum TypeOperationDeclaree;
  using namespace service_modalite;
  constexpr auto Z = TypeControleLien::ZeroOuExistant;
  static const TDeclarationService d{
      .Nom = u"TServiceModalite",
      .Interface = IServiceModalite::IID,
      .Table = &Modalites,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"Creer", .Genre = Creation},
           {.Methode = u"ModifierModaliteGEP",
            .Genre = Modification,
            .Champ = u"NumeroModaliteGEP",
            .ControlerParDefaut = false},
           {.Methode = u"ModifierModaliteGEPTableau",
            .Genre = Modification,
            .Champ = u"NumeroModaliteGEP",
            .Tableau = true,
            .SansSucces = true,
            .ControlerParDefaut = false},
           {.Methode = u"ModifierCode", .Genre = Modification},
           {.Methode = u"ModifierLibelle", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &DeplacerCoursVersCG}},
      .Liens = {{u"Creer", u"ANumeroModaliteGEP", &ModalitesGEP, Z},
                {u"ModifierModaliteGEP", u"ANumeroModaliteGEP", &ModalitesGEP, Z},
                {u"ModifierModaliteGEPTableau", u"ANumeroModaliteGEP", &ModalitesGEP, Z}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return IPtr<IInterface>(Nouveau<TMethodesModalite>(b));
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceModalite);

}  // namespace tessaron
