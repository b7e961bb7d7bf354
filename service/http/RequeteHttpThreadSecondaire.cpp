#include "service/http/RequeteHttpThreadSecondaire.h"

#include "foundation/noyau/Exceptions.h"
#include "service/http/ClientHttp.h"
#include "service/http/UrlHttp.h"

namespace tessaron {

TThreadCommunicationReseau::~TThreadCommunicationReseau() {
  Attendre();
}

void TThreadCommunicationReseau::Attendre() {
  if (FFil.joinable()) FFil.join();
}

void TThreadCommunicationReseau::Lancer() {
  FFil = std::thread([this] {
    try {
      Travail();
    } catch (...) {
      FExceptionARedeclencher = std::current_exception();
    }
    FTermine.store(true, std::memory_order_release);
  });
}

// ---------------------------------------------------------------------------

TThreadRequeteHttp::TThreadRequeteHttp(UString AUrl, std::vector<uint8_t> ARequete,
                                       UString AEntetes, UString AMethode,
                                       TypeTimeOutsRequeteHttp ATimeOuts)
    : FUrl(std::move(AUrl)),
      FMethode(std::move(AMethode)),
      FEntetes(std::move(AEntetes)),
      FRequete(std::move(ARequete)),
      FTimeOuts(ATimeOuts) {
  // The client library is set up here, on the creating thread, before the
  // request's thread uses it.
  TSingletonSessionWinHttp::GetSession(false);
  Lancer();
}

// Joined here, while the fields the thread writes still exist.
TThreadRequeteHttp::~TThreadRequeteHttp() {
  Attendre();
}

void TThreadRequeteHttp::Travail() {
  const TypeUrlDecomposee LUrl = DecomposerUrl(FUrl);
  TClientHttp LClient(nullptr, LUrl.NomServeur, LUrl.PortTcp);
  TRequeteHttp LRequete(LClient, FMethode, LUrl.ParamUrl + LUrl.ExtraInfo, LUrl.Https, false,
                        u"HTTP/1.1");
  LRequete.AffecterTimeOuts(FTimeOuts.Resolution, FTimeOuts.Connexion, FTimeOuts.Envoi,
                            FTimeOuts.Reception);
  LRequete.AffecterDelaiTotal(FTimeOuts.Total);
  LRequete.Executer(FRequete, FEntetes, false);
  FReponse = LRequete.Reponse();
  FTypeMimeReponse = LRequete.TypeMimeReponse();
  if (LRequete.StatutReponse() != u"200") throw Exception(LRequete.StrStatutReponse());
}

// ---------------------------------------------------------------------------

TServiceCommunicationReseauThreadSecondaire::~TServiceCommunicationReseauThreadSecondaire() =
    default;

void TServiceCommunicationReseauThreadSecondaire::Demarrer() {
  TServicesApplication::Ajouter(IPtr<IServiceCorva>(this), dsiIdle, psiIndifferent, true);
}

void TServiceCommunicationReseauThreadSecondaire::SetServiceActif(bool AServiceActif) {
  if (AServiceActif || !FThread) return;
  FThread->Attendre();
  FThread.reset();
}

bool TServiceCommunicationReseauThreadSecondaire::EntrerInvocation() {
  if (FEntrees != 0) return false;
  FEntrees = 1;
  return true;
}

bool TServiceCommunicationReseauThreadSecondaire::Invoquer() {
  if (!FThread || !FThread->Termine()) return true;
  // The registry may hold the last reference: keep the object alive until
  // the delivery is over.
  IPtr<IServiceCorva> LMoi(this);
  TServicesApplication::Enlever(LMoi);
  std::unique_ptr<TThreadCommunicationReseau> LThread = std::move(FThread);
  LThread->Attendre();
  // The thread is freed on the way out, also when the delivery raises.
  Livrer(*LThread);
  return true;
}

// ---------------------------------------------------------------------------

void TServiceRequeteHttpThreadSecondaire::Livrer(TThreadCommunicationReseau& AThread) {
  auto* LThread = dynamic_cast<TThreadRequeteHttp*>(&AThread);
  if (!LThread) return Traiter({}, {}, AThread.ExceptionARedeclencher());
  Traiter(LThread->Reponse(), LThread->TypeMimeReponse(), LThread->ExceptionARedeclencher());
}

}  // namespace tessaron
