// The canteen menus' services of a base: meals (IServiceInternetRepas),
// foods (IServiceInternetAliment) and the foods on a meal's menu
// (IServiceInternetRelationRepasAliment). The tables keep one meal per
// date, one food per name and a food once on a meal. A deleted meal or food
// takes its menu lines in the same transaction; the other side stays. The
// publication flag is only stored. Main thread only.
#include <cstdint>
#include <span>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesAssociation.h"
#include "school/frame/LeverSiErreur.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_InternetRepas.h"
#include "school/model/life/TablesScoInternet.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

namespace service_internet_repas {

constexpr auto& Repas = TableSco<&TBaseXiSco::XiInternetRepas>;
constexpr auto& Aliments = TableSco<&TBaseXiSco::XiInternetAliment>;
constexpr auto& Menus = TableSco<&TBaseXiSco::XiInternetRelationRepasAliment>;

// The menu lines that name the article in AChamp go first.
void RetirerDesMenus(TAppelDeclare& a, const char16_t* AChamp) {
  const std::vector<uint32_t> L = ArticlesDontChampVaut(Menus(a.Base), AChamp, a.Numero);
  if (L.empty()) return;
  LeverSiErreur(ServiceRequis<IServiceInternetRelationRepasAliment>(a.Base)
                    ->SupprimerTableauRelationAlimentDuRepas(L, OOT_AnnulerSiErreur));
}

// Each food put on the meal in turn, under the caller's policy.
class TMethodesMenus : public TObjetInterfacable,
                       public TNonApplicable_IServiceInternetRelationRepasAliment {
 public:
  TS_CLASSE(TMethodesMenus, TObjetInterfacable)
  TS_INTERFACES(IServiceInternetRelationRepasAliment)
  explicit TMethodesMenus(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  IPtr<IResultat> AjouterTableauRelationAlimentAuRepas(
      std::span<const uint32_t> AAliments, uint32_t ARepas,
      const TypeOptionOperationTableau& AOption) override {
    IPtr<IServiceInternetRelationRepasAliment> s =
        ServiceRequis<IServiceInternetRelationRepasAliment>(FBase);
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    IPtr<IResultat> r = ExecuterSurTableau(
        CreerResultatCreationTableauPartielle(static_cast<int32_t>(AAliments.size())),
        FBase->XiInternetAliment(), AAliments, AOption, [&](uint32_t n) {
          TPorteeTransaction LElement(FBase, 0, TypeRepliTransaction::Tables);
          uint32_t LCree = 0;
          s->AjouterRelationAlimentAuRepas(n, ARepas, LCree);
          LElement.Valider();
        });
    LPortee.Valider();
    return r;
  }

 private:
  TBaseXiSco* FBase;
};

}  // namespace service_internet_repas

const TDeclarationService& DeclarationServiceInternetRepas() {
  using enum TypeOperationDeclaree;
  using namespace service_internet_repas;
  static const TDeclarationService d{
      .Nom = u"TServiceInternetRepas",
      .Interface = IServiceInternetRepas::IID,
      .Table = &Repas,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"Creer", .Genre = Creation},
           {.Methode = u"ModifierDate", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"ModifierNom", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"ModifierPublie", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"Supprimer",
            .Genre = Suppression,
            .ControlerParDefaut = false,
            .Avant = [](TAppelDeclare& a) { RetirerDesMenus(a, u"NumeroInternetRepas"); }}},
      .Liens = {{.Methode = u"CreerSurModele",
                 .Parametre = u"AInternetRepas",
                 .Table = &Repas,
                 .Enregistrement = true}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceInternetRepas);

const TDeclarationService& DeclarationServiceInternetAliment() {
  using enum TypeOperationDeclaree;
  using namespace service_internet_repas;
  static const TDeclarationService d{
      .Nom = u"TServiceInternetAliment",
      .Interface = IServiceInternetAliment::IID,
      .Table = &Aliments,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"Creer", .Genre = Creation},
           {.Methode = u"ModifierNom", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"Supprimer",
            .Genre = Suppression,
            .ControlerParDefaut = false,
            .Avant = [](TAppelDeclare& a) { RetirerDesMenus(a, u"NumeroInternetAliment"); }}},
      .Liens = {{.Methode = u"CreerSurModele",
                 .Parametre = u"AInternetAliment",
                 .Table = &Aliments,
                 .Enregistrement = true}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceInternetAliment);

const TDeclarationService& DeclarationServiceInternetRelationRepasAliment() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace service_internet_repas;
  static const TDeclarationService d{
      .Nom = u"TServiceInternetRelationRepasAliment",
      .Interface = IServiceInternetRelationRepasAliment::IID,
      .Table = &Menus,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"AjouterRelationAlimentAuRepas", .Genre = Creation},
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableauRelationAlimentDuRepas",
                      .Genre = Suppression,
                      .Tableau = true,
                      .ControlerParDefaut = false}},
      .Liens = {{u"AjouterRelationAlimentAuRepas", u"ANumeroInternetAliment", &Aliments, Existant},
                {u"AjouterRelationAlimentAuRepas", u"ANumeroInternetRepas", &Repas, Existant},
                {u"AjouterTableauRelationAlimentAuRepas", u"ANumeroInternetRepas", &Repas},
                {u"AjouterTableauRelationAlimentAuRepas", u"ATableauInternetAliments.Elements",
                 &Aliments},
                {.Methode = u"CreerSurModele",
                 .Parametre = u"AInternetRelationRepasAliment",
                 .Table = &Menus,
                 .Enregistrement = true}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesMenus>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceInternetRelationRepasAliment);

}  // namespace tessaron
