// A client logged on the school base that the built server program serves
// (the modifying user "lea" unless told), and the base file the stopped
// server left, read back by the school's own reader.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "bench/EcritureBaseEcole.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "network/ClientProtocole.h"
#include "school/base/tests/BaseScoEssai.h"
#include "server/ServiceBasePubliee.h"

namespace tessaron::essai {

// Stops the server, starts it again on the base it wrote and stops it: what
// a test's clients changed is then in the base file, which a server starts
// on.
inline ::testing::AssertionResult RedemarreSurSaBase(TServeurLanceEssai& AServeur) {
  if (const int s = AServeur.Arreter(); s != 0)
    return ::testing::AssertionFailure() << "stopped with status " << s << "\n"
                                         << AServeur.Sortie();
  if (!AServeur.Demarrer())
    return ::testing::AssertionFailure() << "did not start again\n" << AServeur.Sortie();
  if (const int s = AServeur.Arreter(); s != 0)
    return ::testing::AssertionFailure() << "restarted, stopped with status " << s << "\n"
                                         << AServeur.Sortie();
  return ::testing::AssertionSuccess();
}

struct TClientBaseServie {
  explicit TClientBaseServie(TServeurLanceEssai& AServeur,
                             const char16_t* ALogin = TServeurLanceEssai::KLogin,
                             const char16_t* AMotDePasse = TServeurLanceEssai::KMotDePasse)
      : Client(TClientProtocole::ConnecterTcp(u"127.0.0.1", AServeur.PortTcp, false)) {
    Client.EnvoyerHost(GP_Client, u"poste");
    Client.Ouvrir(ALogin, AMotDePasse, AServeur.ServeurDonnees);
    Liste = Client.Service<IServiceBasePubliee>(1)->IdentifiantReseauBasePubliee();
  }
  template <class I>
  IPtr<I> Service() {
    return Client.Service<I>(1, Liste);
  }
  TClientProtocole Client;
  TGUID Liste;
};

class TBaseServieRelue {
 public:
  explicit TBaseServieRelue(const TServeurLanceEssai& AServeur)
      : TBaseServieRelue(AServeur.Instance / "Bases/Tessaron.kiv") {}
  // Any base file, such as a copy a client keeps while the server runs.
  explicit TBaseServieRelue(const std::filesystem::path& AFichier) {
    FLecture.Lier(&*FBase);
    const IPtr<IErreur> e = FLecture.Lire(AFichier.string());
    Erreur = e ? banc::TexteErreur(e) : std::string();
  }
  TBaseXiSco* operator->() const { return &*FBase; }
  TNetBase* Net() const { return FLecture.Net.get(); }
  // Empty when the file was read.
  std::string Erreur;

 private:
  TBaseScoEssai FBase;
  banc::TEcritureBaseEcole FLecture;
};

}  // namespace tessaron::essai
