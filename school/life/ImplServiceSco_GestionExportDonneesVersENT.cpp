// The workspace-reply service of a base (IServiceGestionExportDonneesVersENT):
// the reply read by ReponseENT with the configured namespace, each line of
// its account written to the journal (counts and reasons, no login or
// identifier). It never raises for the reply's content. Administration
// only, checked at dispatch. Main thread only.
#include <cstdint>
#include <span>

#include "foundation/objets/JournauxEvenements.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_GestionExportDonneesVersENT.h"
#include "school/life/ReponseENT.h"
#include "school/model/people/TablesScoAuthentifiants.h"

namespace tessaron {

namespace service_reponse_ent {

class TMethodesReponseENT : public TObjetInterfacable,
                            public TNonApplicable_IServiceGestionExportDonneesVersENT {
 public:
  TS_CLASSE(TMethodesReponseENT, TObjetInterfacable)
  TS_INTERFACES(IServiceGestionExportDonneesVersENT)
  explicit TMethodesReponseENT(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  void GererReponseRequetesENT(std::span<const uint8_t> AReponse) override {
    const TBilanReponseENT r = AppliquerReponseENT(FBase, AReponse, EspaceDeNomsReponseENT());
    IPtr<IJournauxEvenements> j = GetJournauxEvenements();
    if (!j) return;
    for (const UString& l : r.Lignes())
      j->AjouterEvenement(u"Base", u"GererReponseRequetesENT", 1, l, UString());
  }

 private:
  TBaseXiSco* FBase;
};

}  // namespace service_reponse_ent

const TDeclarationService& DeclarationServiceGestionExportDonneesVersENT() {
  static const TDeclarationService d{
      .Nom = u"TServiceGestionExportDonneesVersENT",
      .Interface = IServiceGestionExportDonneesVersENT::IID,
      // The logins it changes, through the persons' services.
      .Table = &TableSco<&TBaseXiSco::XiAuthentifiant>,
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<service_reponse_ent::TMethodesReponseENT>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceGestionExportDonneesVersENT);

}  // namespace tessaron
