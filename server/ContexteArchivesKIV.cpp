/*
 * Answers the archives' questions about the server through one object handed out by the factory at
 * the end. The journal's file name, the users base's file name and its content are fetched from
 * the running services at the moment of the call, so nothing is cached here. When the service
 * behind a question is absent, the answer is an empty string or false.
 */
#include "server/ContexteArchivesKIV.h"

#include "database/NetBaseUTI.h"
#include "foundation/noyau/Flux.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/CvPath.h"
#include "school/archives/EmplacementsArchive.h"
#include "server/JournauxServeur.h"

namespace tessaron {

namespace {

class TContexteArchivesKIV : public TObjetInterfacable, public virtual IContexteArchivesServeur {
 public:
  TS_CLASSE(TContexteArchivesKIV, TObjetInterfacable)
  TS_INTERFACES(IContexteArchivesServeur)
  TContexteArchivesKIV() : TObjetInterfacable(true) {}

  UString FichierJournalEvenements() override {
    // Slot 0: the file journal.
    IPtr<IJournauxEvenements> j = GetJournauxEvenements();
    return j ? j->GetNomFichier(0) : UString();
  }
  UString NomFichierBaseUtilisateurs() override {
    UString r;
    if (IPtr<IGestionNetBaseUtilisateurs> g = GetExtensionTypee<IGestionNetBaseUtilisateurs>())
      g->GetNomFichier(r);
    return TPath::ExtractFileName(r);
  }
  bool CopierBaseUtilisateurs(TStream& AFlux) override {
    IPtr<IGestionNetBaseUtilisateurs> g = GetExtensionTypee<IGestionNetBaseUtilisateurs>();
    TStream* f = g ? g->GetFluxFichier() : nullptr;
    if (!f) return false;
    // The stream belongs to the users base manager, so its position is put back after the copy.
    // With the position at 120 in a 500-byte file, bytes 0 to 499 are copied, then the position is
    // 120 again.
    const int64_t LPosition = f->GetPosition();
    f->SetPosition(0);
    AFlux.CopyFrom(*f, f->GetSize());
    f->SetPosition(LPosition);
    return true;
  }
  // The server's archives name their base, whose documents they read.
  std::vector<UString> DocumentsElevesParGenre(TypeGenreEvenementVS) override { return {}; }
};

}  // namespace

IPtr<IContexteArchivesServeur> CreerContexteArchivesKIV() {
  return Nouveau<TContexteArchivesKIV>();
}

}  // namespace tessaron
