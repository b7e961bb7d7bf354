// The communications' service of a base (IServiceCommunication): the log of
// the school's exchanges about a pupil. The letter and SMS setters check the
// model alone (0 clears it), not the communication's modifiable state; a
// deletion checks existence alone, and takes the dossier elements that show
// the communication, all or nothing. Main thread only.
#include <cstdint>
#include <span>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_Communication.h"
#include "school/life/SuppressionEvenementVS.h"
#include "school/model/life/TableSco_Communication.h"
#include "school/model/life/TableSco_LettreEnvoyee.h"
#include "school/model/life/TableSco_SMSType.h"
#include "school/model/people/TableSco_Personnel.h"

namespace tessaron {

namespace service_communication {

constexpr auto& Communications = TableSco<&TBaseXiSco::XiCommunication>;
constexpr auto& LettresEnvoyees = TableSco<&TBaseXiSco::XiLettreEnvoyee>;
constexpr auto& SMSTypes = TableSco<&TBaseXiSco::XiSMSType>;
constexpr auto& Personnels = TableSco<&TBaseXiSco::XiPersonnel>;

void AvantSuppression(TAppelDeclare& a) {
  SupprimerElementsDossierDeLEvenement(a.Base, GE_Communication, a.Numero);
}

class TMethodesCommunication : public TObjetInterfacable,
                               public TNonApplicable_IServiceCommunication {
 public:
  TS_CLASSE(TMethodesCommunication, TObjetInterfacable)
  TS_INTERFACES(IServiceCommunication)
  explicit TMethodesCommunication(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  IPtr<IResultat> SupprimerToutes(const TypeOptionOperationTableau& AOption) override {
    const std::vector<uint32_t> L = B->XiCommunication()->GetNumerosArticles();
    return ServiceRequis<IServiceCommunication>(B)->SupprimerTableau(L, AOption);
  }

 private:
  TBaseXiSco* B;
};

}  // namespace service_communication

const TDeclarationService& DeclarationServiceCommunication() {
  using enum TypeOperationDeclaree;
  using namespace service_communication;
  static const TDeclarationService d{
      .Nom = u"TServiceCommunication",
      .Interface = IServiceCommunication::IID,
      .Table = &Communications,
      .Operations = {{.Methode = u"Creer", .Genre = CreationSurModele},
                     {.Methode = u"Modifier", .Genre = ModificationSurModele},
                     {.Methode = u"ModifierLettreEnvoyee",
                      .Genre = Modification,
                      .Champ = u"NumeroLettreEnvoyee",
                      .ControlerParDefaut = false},
                     {.Methode = u"ModifierSMSType",
                      .Genre = Modification,
                      .Champ = u"NumeroSMSType",
                      .ControlerParDefaut = false},
                     {.Methode = u"ModifierPersonnel",
                      .Genre = Modification,
                      .Champ = u"NumeroPersonnel"},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &AvantSuppression},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .ControlerParDefaut = false,
                      .Avant = &AvantSuppression}},
      .Liens = {{u"ModifierLettreEnvoyee", u"ANumeroLettreEnvoyee", &LettresEnvoyees,
                 TypeControleLien::ZeroOuExistant},
                {u"ModifierSMSType", u"ANumeroSMSType", &SMSTypes,
                 TypeControleLien::ZeroOuExistant},
                {u"ModifierPersonnel", u"ANumeroPersonnel", &Personnels},
                {.Methode = u"Creer",
                 .Parametre = u"ACommunication",
                 .Table = &Communications,
                 .Enregistrement = true},
                {.Methode = u"Modifier",
                 .Parametre = u"ACommunication",
                 .Table = &Communications,
                 .Enregistrement = true}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesCommunication>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceCommunication);

}  // namespace tessaron
