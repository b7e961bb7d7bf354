// The service of the journeys between sites (IServiceTrajetSite): one
// journey per ordered pair, the table refusing a pair that has one. A new
// site gets its journeys pair by pair, each pair in a level of its own (a
// failing pair undone and raised, those before it kept); the existing sites
// get a journey of time 0 for every pair that has none, a pair the table
// refuses as existing skipped alone. Main thread only.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "database/XiCS.h"
#include "database/XiObj.h"
#include "foundation/noyau/Exceptions.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/structure/ServiceSco_TrajetSite.h"
#include "school/model/structure/TableSco_Site.h"
#include "school/model/structure/TableSco_TrajetSite.h"

namespace tessaron {

namespace service_trajet_site {

constexpr auto& Trajets = TableSco<&TBaseXiSco::XiTrajetSite>;

constexpr auto& Sites = TableSco<&TBaseXiSco::XiSite>;

std::vector<uint32_t> SitesEnOrdre(TBaseXiSco* B) {
  std::vector<uint32_t> r = B->XiSite()->GetNumerosArticles();
  std::ranges::sort(r);
  return r;
}

class TMethodesTrajetSite : public TObjetInterfacable, public TNonApplicable_IServiceTrajetSite {
 public:
  TS_CLASSE(TMethodesTrajetSite, TObjetInterfacable)
  TS_INTERFACES(IServiceTrajetSite)
  explicit TMethodesTrajetSite(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  void CreerDuSite(uint32_t ANumeroSite) override {
    TCustomXi::VerifierArticleExiste(B->XiSite(), ANumeroSite, false);
    IPtr<IServiceTrajetSite> s = ServiceRequis<IServiceTrajetSite>(B);
    for (uint32_t LAutre : SitesEnOrdre(B)) {
      if (LAutre == ANumeroSite) continue;
      TPorteeTransaction LPaire(B, 0, TypeRepliTransaction::Tables);
      uint32_t n = 0;
      s->Creer(LAutre, ANumeroSite, TypeDuree(), n);
      s->Creer(ANumeroSite, LAutre, TypeDuree(), n);
      LPaire.Valider();
    }
  }
  void CreerDesSitesExistants() override {
    IPtr<IServiceTrajetSite> s = ServiceRequis<IServiceTrajetSite>(B);
    const std::vector<uint32_t> LSites = SitesEnOrdre(B);
    for (uint32_t a : LSites)
      for (uint32_t b : LSites) {
        if (a == b) continue;
        TPorteeTransaction LPaire(B, 0, TypeRepliTransaction::Tables);
        try {
          uint32_t n = 0;
          s->Creer(a, b, TypeDuree(), n);
          LPaire.Valider();
        } catch (const EExceptionCreationImpossible&) {
          // The pair has its journey: kept, the loop goes on.
        }
      }
  }

 private:
  TBaseXiSco* B;
};

}  // namespace service_trajet_site

const TDeclarationService& DeclarationServiceTrajetSite() {
  using enum TypeOperationDeclaree;
  using namespace service_trajet_site;
  static const TDeclarationService d{
      .Nom = u"TServiceTrajetSite",
      .Interface = IServiceTrajetSite::IID,
      .Table = &Trajets,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierDureeTrajet",
                      .Genre = Modification,
                      .ControlerParDefaut = false},
                     {.Methode = u"ModifierDureeTrajetTableau",
                      .Genre = Modification,
                      .Tableau = true,
                      .GarderPrecedents = true,
                      .ControlerParDefaut = false},
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .GarderPrecedents = true,
                      .ControlerParDefaut = false}},
      .Liens = {{u"Creer", u"ANumeroSiteA", &Sites},
                {u"Creer", u"ANumeroSiteB", &Sites},
                {u"CreerDuSite", u"ANumeroSite", &Sites}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesTrajetSite>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceTrajetSite);

}  // namespace tessaron
