// The orders carrying the hosting information and the logs' transfer to the
// connected clients.
#include "service/hosting/OrdresHebergement.h"

#include <cmath>
#include <utility>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/systeme/I_FournisseurLogStatistiques.h"
#include "service/base/ApplicationCommuneCorva.h"

namespace tessaron {

namespace {

constexpr uint32_t KOrdHebInterlocuteurDiffusion = 1;
// The fewest bytes a message takes: four string counts and a date.
constexpr int64_t KOrdHebTailleMinMessage = 4 + 4 + 8 + 4;

void OrdHebLu(int32_t ALu) {
  if (ALu < 0) throw EReadError(Charger(RS_ErreurLectureFlux));
}

TDateTime OrdHebLireDate(IFormatter* AFormateur) {
  double d = 0;
  OrdHebLu(AFormateur->LireDouble(d));
  if (!std::isfinite(d)) throw EReadError(Charger(RS_ErreurLectureFlux));
  return TDateTime(d);
}

UString OrdHebLireTexte(IFormatter* AFormateur) {
  UString t;
  OrdHebLu(AFormateur->LireString(t));
  return t;
}

void OrdHebEnvoyer(TOrdreReseau& AOrdre, int32_t AOptions) {
  IPtr<IResultat> r;
  AOrdre.Traiter(TComportementAsynchrone::Instance(), AOptions, r);
}

IPtr<IInterlocuteur> OrdHebDiffusion() {
  IPtr<IGestionnaireInterlocuteurs> g = GetGestionnaireInterlocuteurs();
  IPtr<IInterlocuteur> i;
  if (!g || !g->ChercherInterlocuteur(KOrdHebInterlocuteurDiffusion, i)) return nullptr;
  return i;
}

}  // namespace

// --- TCommandeChangementsInfosHebergement

TCommandeChangementsInfosHebergement::TCommandeChangementsInfosHebergement(
    IPtr<IInterlocuteur> AInterlocuteur, TypeInfosHebergement AInfos)
    : TCommandeReseau(std::move(AInterlocuteur)), FInfos(std::move(AInfos)) {}

void TCommandeChangementsInfosHebergement::SerialiserParametres(IFormatter* AFormateur) {
  TCommandeReseau::SerialiserParametres(AFormateur);
  AFormateur->EcrireDouble(FInfos.DateEcheanceHebergement);
  AFormateur->EcrireDouble(FInfos.DateEcheanceCertificat);
  AFormateur->EcrireLongInt(static_cast<int32_t>(FInfos.MessagesHTML.size()));
  for (const TypeMessageHebergement& m : FInfos.MessagesHTML) {
    AFormateur->EcrireString(m.Identifiant);
    AFormateur->EcrireString(m.StrMessage);
    AFormateur->EcrireDouble(m.DateFinValidite);
    AFormateur->EcrireString(m.UsersDejaLus.VersChaine());
  }
}

void TCommandeChangementsInfosHebergement::DeserialiserParametres(IFormatter* AFormateur) {
  TCommandeReseau::DeserialiserParametres(AFormateur);
  TypeInfosHebergement LInfos;
  LInfos.DateEcheanceHebergement = OrdHebLireDate(AFormateur);
  LInfos.DateEcheanceCertificat = OrdHebLireDate(AFormateur);
  int32_t n = 0;
  OrdHebLu(AFormateur->LireLongInt(n));
  TStream* f = AFormateur->GetFlux();
  const int64_t LRestant = f ? f->Restant() : 0;
  if (n < 0 || n > LRestant / KOrdHebTailleMinMessage)
    throw EReadError(Charger(RS_ErreurLectureFlux));
  LInfos.MessagesHTML.reserve(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    TypeMessageHebergement m;
    m.Identifiant = OrdHebLireTexte(AFormateur);
    m.StrMessage = OrdHebLireTexte(AFormateur);
    m.DateFinValidite = OrdHebLireDate(AFormateur);
    m.UsersDejaLus = LecteursHebergementDepuisTexte(OrdHebLireTexte(AFormateur));
    LInfos.MessagesHTML.push_back(std::move(m));
  }
  FInfos = std::move(LInfos);
}

void TCommandeChangementsInfosHebergement::DoExecuter(IPtr<IResultat>& AResultat) {
  AResultat = nullptr;
  if (IPtr<IInfosHebergement> i = ExtensionInfosHebergement()) i->SetInfos(FInfos);
}

TS_DECLARER_CLASSE_SERIALISABLE(TCommandeChangementsInfosHebergement);

// --- TCommandeTransfererLogHier

TCommandeTransfererLogHier::TCommandeTransfererLogHier(IPtr<IInterlocuteur> AInterlocuteur,
                                                       UString ADestination)
    : TCommandeReseau(std::move(AInterlocuteur)), FDestination(std::move(ADestination)) {}

void TCommandeTransfererLogHier::SerialiserParametres(IFormatter* AFormateur) {
  TCommandeReseau::SerialiserParametres(AFormateur);
  AFormateur->EcrireString(FDestination);
}

void TCommandeTransfererLogHier::DeserialiserParametres(IFormatter* AFormateur) {
  TCommandeReseau::DeserialiserParametres(AFormateur);
  FDestination = OrdHebLireTexte(AFormateur);
}

void TCommandeTransfererLogHier::DoExecuter(IPtr<IResultat>& AResultat) {
  AResultat = nullptr;
  if (FDestination.empty()) return;
  if (IPtr<IListeFournisseurLogStatistiques> l = GetListeFournisseurLogStatistiques())
    l->TransfererLogHier(FDestination);
}

TS_DECLARER_CLASSE_SERIALISABLE(TCommandeTransfererLogHier);

bool EstOrdreHebergementVersClients(const TClasse& AClasse) {
  return AClasse.HeriteDe(TCommandeChangementsInfosHebergement::ClasseStatique()) ||
         AClasse.HeriteDe(TCommandeTransfererLogHier::ClasseStatique());
}

void EnvoyerChangementsInfosHebergement(const TypeInfosHebergement& AInfos) {
  IPtr<IInterlocuteur> i = OrdHebDiffusion();
  if (!i) return;
  auto o = Nouveau<TCommandeChangementsInfosHebergement>(i, AInfos);
  OrdHebEnvoyer(*o, KOptionsEnvoiInfosHebergement);
}

void EnvoyerTransfererLogHier(const UString& ADestination) {
  IPtr<IInterlocuteur> i = OrdHebDiffusion();
  if (!i) return;
  auto o = Nouveau<TCommandeTransfererLogHier>(i, ADestination);
  OrdHebEnvoyer(*o, KOptionsEnvoiTransfererLogHier);
}

}  // namespace tessaron
