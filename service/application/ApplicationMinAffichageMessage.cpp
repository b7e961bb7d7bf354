// The message-only application and the common options of the products.
#include "service/application/ApplicationMinAffichageMessage.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/objets/JournauxEvenements.h"
#include "foundation/systeme/MagasinCles.h"
#include "service/application/RessourcesApplications.h"
#include "service/application/ServiceNTCorva.h"

namespace tessaron {

namespace {
constexpr UStringView KCleOptionsCommunProduits = u"Software\\Tessaron\\Options";
}  // namespace

void LireOptionsCommunProduits() {
  try {
    TValeurRegistre LValeur;
    if (TMagasinCles::LireValeur(HKEY_LOCAL_MACHINE, KCleOptionsCommunProduits,
                                 u"autoriserlancementserveursansservicent", LValeur))
      OptionsCommunProduits().autoriserlancementserveursansservicent =
          LValeur.Type == rdInteger ? LValeur.Entier != 0 : LValeur.Chaine == u"1";
  } catch (const Exception&) {
    // An unreadable key store keeps the default, the safe one.
  }
}

TApplicationMinAffichageMessage::TApplicationMinAffichageMessage(UString ATitre, UString AMessage)
    : TApplicationCorva(true), FTitre(std::move(ATitre)), FMessage(std::move(AMessage)) {}

TApplicationMinAffichageMessage::~TApplicationMinAffichageMessage() = default;

void TApplicationMinAffichageMessage::Demarrer() {
  TApplicationCorva::Demarrer();
  AfficherMessage(FTitre, FMessage);
  if (IPtr<IJournauxEvenements> LJournaux = GetJournauxEvenements())
    LJournaux->AjouterEvenement(u"Application", FTitre, 2, FMessage, u"");
  FAffiche = true;
  Boucle().Quitter();
}

void TApplicationMinAffichageMessage::AfficherMessage(const UString& ATitre,
                                                      const UString& AMessage) {
  const std::string LTexte = VersUtf8(ATitre) + "\n" + VersUtf8(AMessage) + "\n";
  std::fputs(LTexte.c_str(), stderr);
  std::fflush(stderr);
}

int TApplicationMinAffichageMessage::Run() {
  const int LCode = TApplicationCorva::Run();
  return FAffiche ? EXIT_FAILURE : LCode;
}

bool DebogueurPresent() {
  std::string LContenu;
  LireFichierEntier("/proc/self/status", LContenu);
  std::istringstream LStatut(LContenu);
  std::string LLigne;
  while (std::getline(LStatut, LLigne))
    if (LLigne.starts_with("TracerPid:"))
      return LLigne.find_first_of("123456789") != std::string::npos;
  return false;
}

bool ApplicationMessageSiHorsService(IPtr<TApplicationCorva>& AApplication) {
  AApplication = nullptr;
  if (TSingletonServiceNTCorva::EstLance() ||
      OptionsCommunProduits().autoriserlancementserveursansservicent || DebogueurPresent())
    return false;
  AApplication = Nouveau<TApplicationMinAffichageMessage>(Charger(RS_TitreLancementImpossible),
                                                          Charger(RS_DoitFonctionnerEnService));
  return true;
}

}  // namespace tessaron
