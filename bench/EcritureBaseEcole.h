// A school base written to a base file as the server writes its own: the
// school's stored base (TNetBaseSco) with the current layout of the school's
// base files, at the version of the timetable server's application (this
// build's), registered while the base is prepared and written. Shared by the
// writer of generated schools (ecrire_ecole_sco) and the base-file
// benchmarks.
//
// Lier binds the stored base to an in-memory base and gives it the
// program's version, which empties the base: rows are made after (or read
// by Lire).
#pragma once

#include <cstdint>
#include <string>

#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/InformationApplication.h"
#include "school/base/BaseXiSco.h"
#include "school/files/InstanciateurBase.h"
#include "school/files/NetBaseSco.h"
#include "service/application/InformationApplicationTessaron.h"

namespace tessaron::banc {

// The school instanciator with the school's own layouts; nothing published,
// no patchers (the base is written at this build's version).
class TInstanciateurEcritureEcole : public TCustomInstanciateurBaseNebrix {
 public:
  TS_CLASSE(TInstanciateurEcritureEcole, TCustomInstanciateurBaseNebrix)
  TInstanciateurEcritureEcole() : TCustomInstanciateurBaseNebrix(false) {}
  void Instancier(uint32_t, TBaseXi*&, IPtr<TNetBase>&) override {
    throw EInvalidOperation(u"instanciation non prévue");
  }

 protected:
  IPtr<ICiblePublicationBase> GetCiblePublication() override { return nullptr; }
  bool AvecPatcheurs() override { return false; }
};

// The messages of an error and of the results it holds, on one line.
inline std::string TexteErreur(const IPtr<IErreur>& AErreur) {
  std::string r = VersUtf8(AErreur->GetMessage());
  for (const IPtr<IResultat>& x : AErreur->GetTousLesResultats()) {
    const std::string m = VersUtf8(x->GetMessage());
    if (!m.empty() && r.find(m) == std::string::npos) r += (r.empty() ? "" : " ; ") + m;
  }
  return r;
}

// The timetable server's application registered for the time of the
// object: the version at which a school's stored base writes and reads.
class TApplicationEcole {
 public:
  TApplicationEcole()
      : FInscription(IInformationApplication::IID,
                     Nouveau<TInformationApplicationKIV>(PCV_KIV, TypeVersion{}, KGenreServeur)) {}

 private:
  TInscriptionExtensions FInscription;
};

class TEcritureBaseEcole {
 public:
  TEcritureBaseEcole() = default;
  // The stored base lets go of the in-memory base first.
  ~TEcritureBaseEcole() { Net = nullptr; }
  TEcritureBaseEcole(const TEcritureBaseEcole&) = delete;
  TEcritureBaseEcole& operator=(const TEcritureBaseEcole&) = delete;

  // Raises Exception with the cause when the new base cannot be prepared.
  void Lier(TBaseXiSco* ABase) {
    TApplicationEcole LApplication;
    Net = Nouveau<TNetBaseSco>(
        0u, ABase, 0u, IPtr<IPersonnalisationNetBase>(Nouveau<TInstanciateurEcritureEcole>()),
        &FNotifications);
    IPtr<IErreur> e;
    Net->TerminerLecture(nullptr, true, e);
    if (e && e->EstErreur()) throw Exception(DepuisUtf8(TexteErreur(e)));
  }
  // Writes the base to the new file AFichier and reads it back, as a
  // creation does; the error of either, null when both went well.
  IPtr<IErreur> Creer(const std::string& AFichier) {
    TApplicationEcole LApplication;
    IPtr<IErreur> e;
    Net->CreerBase(DepuisUtf8(AFichier), {}, e, {}, nullptr);
    return e;
  }
  // Reads the base file AFichier into the bound base; the error, null when
  // the read went well.
  IPtr<IErreur> Lire(const std::string& AFichier) {
    TApplicationEcole LApplication;
    IPtr<IErreur> e;
    Net->LireBaseDepuisFichiers(DepuisUtf8(AFichier), {}, e, nullptr, nullptr, {}, nullptr);
    return e;
  }

  IPtr<TNetBaseSco> Net;

 private:
  TGestionnaireInvocateursMultiples FNotifications;
};

}  // namespace tessaron::banc
