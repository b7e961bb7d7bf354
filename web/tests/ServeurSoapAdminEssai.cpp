// The tests' administration server: the connection server on a loopback
// port (its first argument; 0 for any), the router with the SOAP endpoint
// of the tests' port type and the WSDL route, credentials admin / "sécret".
// Prints "ready <port>" once listening, then serves until killed.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/noyau/FormatDate.h"
#include "foundation/systeme/BoucleMessages.h"
#include "foundation/systeme/Horloge.h"
#include "web/AdministrationSoap.h"
#include "web/TraitementRequeteSoapAdmin.h"
#include "web/TraitementRequeteWsdl.h"
#include "web/tests/PortSoapAdminEssai.h"
#include "web/tests/ServeurAdminSoapEssai.h"

namespace tessaron {
namespace {

// Inherits its base's constructors, so Servir builds it from the engine alone, and replaces just
// the expected credentials.
class TSoapAdminServeurEssai : public TTraitementRequeteSoapAdmin {
 public:
  using TTraitementRequeteSoapAdmin::TTraitementRequeteSoapAdmin;

 protected:
  TIdentifiantsAdmin IdentifiantsAttendus() override { return {true, u"admin", u"sécret"}; }
};

class TPortAdminServeurEssai : public TObjetInterfacable, public virtual IPortSoapAdminEssai {
 public:
  TS_CLASSE(TPortAdminServeurEssai, TObjetInterfacable)
  TS_INTERFACES(IPortSoapAdminEssai)
  TPortAdminServeurEssai() : TObjetInterfacable(true) {}
  // Returns one copy of Couple per colour, in the order received; an empty Couleurs gives an empty
  // result.
  std::vector<TypeCoupleEssai> Echanger(const TypeCoupleEssai& Couple,
                                        const std::vector<TypeCouleurEssai>& Couleurs) override {
    std::vector<TypeCoupleEssai> r;
    for (TypeCouleurEssai c : Couleurs) {
      r.push_back(Couple);
      r.back().Couleur = c;
      // The size is read after the push, so the factor starts at 1, and it multiplies the
      // untouched argument, so factors do not build up: Nombre 5 with three colours gives 5, 10,
      // 15.
      r.back().Nombre = Couple.Nombre * static_cast<int32_t>(r.size());
    }
    return r;
  }
  int32_t Qui() override { return 1; }
  // No code returns normally: 1000 and 1001 give typed exceptions, and the rest a plain one whose
  // angle brackets must be escaped to travel in XML. The dated one holds 30 June 2015 at 18:45,
  // since 18.75 / 24 is that hour as a fraction of a day.
  void Echouer(int32_t Code) override {
    if (Code == 1000)
      throw admin_soap::REFichierDejaExistantAvecDate(
          TDateTime(EncoderDate(2015, 6, 30) + 18.75 / 24));
    if (Code == 1001) throw admin_soap::ERemotableException(u"Aucune base chargée", 1001);
    throw Exception(u"Échec <interne>");
  }
  void ChangerMotDePasse(const UString&) override {}
  void SansDroit() override {}
};

// Each local is handed to a later one, so the declaration order also keeps the registry alive
// longer than the engine built on it.
void Servir(int APort) {
  TBoucleMessages LBoucle{HorlogeReelle()};
  // Wakes the loop to hand the listener's calls over.
  LBoucle.CreerTimer(10, [] {});
  TRegistreSoap LRegistre;
  LRegistre.SetAutorisation([](const UString& ADroit) { return ADroit == u"Administrateur"; });
  TEnregistrementSoapAdmin LEnregistrement(LRegistre);
  LEnregistrement.Enregistrer(DescriptionPortSoap_IPortSoapAdminEssai(), [](TRegistreSoap& R) {
    EnregistrerPortSoap_IPortSoapAdminEssai(R, [] {
      // The interface pointer is taken while i still holds the new object.
      auto i = Nouveau<TPortAdminServeurEssai>();
      return IPtr<IPortSoapAdminEssai>(i.get());
    });
  });
  LEnregistrement.Demarrer(false);
  TMoteurSoap LMoteur(LRegistre);
  auto LAiguilleur = Nouveau<TAiguilleurHttp>();
  LAiguilleur->AjouterLien(GRH_Post, u"EssaiAdmin", new TSoapAdminServeurEssai(&LMoteur));
  LAiguilleur->AjouterLien(GRH_Get, KRouteWsdlAdminSoap,
                           new TTraitementRequeteWsdl(KRessourceWsdlAdminSoap));
  essai::ServirAdminSoapEssai(APort, LAiguilleur.get(), LBoucle);
}

}  // namespace
}  // namespace tessaron

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s PORT\n", argv[0]);
    return 2;
  }
  tessaron::Servir(std::atoi(argv[1]));
}
