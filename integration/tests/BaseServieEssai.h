// A client logged on the school base that the built server program serves
// (the modifying user "lea" unless told), and the base file the stopped
// server left, read back by the school's own reader.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/EcritureBaseEcole.h"
#include "integration/tests/ClientConnecteEssai.h"
#include "integration/tests/EcrivainEcoleEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "network/ClientProtocole.h"
#include "school/base/tests/BaseScoEssai.h"
#include "server/ServiceBasePubliee.h"

namespace tessaron::essai {

// The base file the launched server serves.
inline std::filesystem::path FichierBaseServie(const TServeurLanceEssai& AServeur) {
  return AServeur.Instance / "Bases/Tessaron.kiv";
}

// Writes the base file the server will serve with the school writer and its
// options AOptions (the writer's output on failure); before the server
// starts.
inline ::testing::AssertionResult EcrireBaseServie(const TServeurLanceEssai& AServeur,
                                                   const std::vector<std::string>& AOptions) {
  const std::filesystem::path LBase = FichierBaseServie(AServeur);
  std::filesystem::create_directories(LBase.parent_path());
  const std::filesystem::path LSortie = AServeur.Racine / "ecriture.txt";
  std::vector<std::string> LArguments{LBase.string()};
  LArguments.insert(LArguments.end(), AOptions.begin(), AOptions.end());
  if (const int s = EcrireEcole(LArguments, LSortie); s != 0)
    return ::testing::AssertionFailure() << "the school writer ended with status " << s << "\n"
                                         << TServeurLanceEssai::Lire(LSortie);
  return ::testing::AssertionSuccess();
}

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
      : Client(AServeur, ALogin, AMotDePasse) {
    Liste = Client.Service<IServiceBasePubliee>(1)->IdentifiantReseauBasePubliee();
  }
  template <class I>
  IPtr<I> Service() {
    return Client.Service<I>(1, Liste);
  }
  TClientConnecte Client;
  TGUID Liste;
};

class TBaseServieRelue {
 public:
  explicit TBaseServieRelue(const TServeurLanceEssai& AServeur)
      : TBaseServieRelue(FichierBaseServie(AServeur)) {}
  // Any base file, such as a copy a client keeps while the server runs.
  explicit TBaseServieRelue(const std::filesystem::path& AFichier) {
    FLecture.Lier(&*FBase);
    const IPtr<IErreur> e = FLecture.Lire(AFichier.string());
    Erreur = e ? banc::TexteErreur(e) : std::string();
  }
  TBaseXiSco* operator->() const { return &*FBase; }
  TBaseXiSco& operator*() const { return *FBase; }
  TNetBase* Net() const { return FLecture.Net.get(); }
  // Empty when the file was read.
  std::string Erreur;

 private:
  TBaseScoEssai FBase;
  banc::TEcritureBaseEcole FLecture;
};

}  // namespace tessaron::essai
