// Network orders and their request and answer formats (OrdreReseau.h).
#include "service/OrdreReseau.h"

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/Ressources.h"
#include "invocation/Interlocuteur.h"

namespace tessaron {

void TOrdreReseau::SerialiserReponse(IFormatter* AFormateur, TCustomFormatSerialisation* AContexte) {
  AFormateur->EcrireObjet(FResultat.get(), AContexte ? AContexte : TFSTout::Instance());
}

void TOrdreReseau::DeserialiserReponse(IFormatter* AFormateur, TCustomFormatSerialisation* AContexte) {
  IPtr<IInterface> LObjet = AFormateur->LireInterface(AContexte ? AContexte : TFSTout::Instance());
  FResultat = LObjet ? Supports<IResultat>(LObjet) : nullptr;
  if (LObjet && !FResultat) throw EReadError(Charger(RS_ErreurLectureFlux));
}

void TOrdreReseau::Executer(IPtr<IResultat>& AResultat) {
  AvantExecution();
  AResultat = nullptr;
  DoExecuter(AResultat);
  FResultat = AResultat;
  ApresExecution();
}

TS_RESOURCESTRING(RS_OrdreInconnu, u"Ordre inconnu : %s");
TS_RESOURCESTRING(RS_OrdreRefuse, u"Ordre %s refusé : droit %s non accordé");

void TTableOrdres::DeclarerOrdre(const UString& ANom, const UString& ADroit) {
  FOrdres[ANom] = ADroit;
}

UString TTableOrdres::DroitOrdre(const UString& ANom) const {
  auto it = FOrdres.find(ANom);
  return it == FOrdres.end() ? UString() : it->second;
}

void TTableOrdres::ExecuterOrdreRecu(TOrdreReseau& AOrdre, IAutorisationInvocation* AAutorisation,
                                     IPtr<IResultat>& AResultat) const {
  const UString LNom = AOrdre.GetNomOrdre();
  auto it = FOrdres.find(LNom);
  if (it == FOrdres.end()) throw EExceptionSerialisable(Format(RS_OrdreInconnu, {LNom}));
  const UString& LDroit = it->second;
  // An order has no proxy nor method index: the right alone is asked.
  if (!LDroit.empty() &&
      !(AAutorisation && AAutorisation->AutoriserInvocation(TGUID{}, nullptr, -1, LDroit)))
    throw EExceptionSerialisable(Format(RS_OrdreRefuse, {LNom, LDroit}));
  AOrdre.Executer(AResultat);
}

void TFSModeRequete::Serialiser(IInterface* AObjet, IFormatter* AFormatter) {
  if (auto o = Supports<IFSModeRequete>(AObjet)) return o->SerialiserParametres(AFormatter);
  TFSTout::Serialiser(AObjet, AFormatter);
}

void TFSModeRequete::Deserialiser(IInterface* AObjet, IFormatter* AFormatter) {
  if (auto o = Supports<IFSModeRequete>(AObjet)) return o->DeserialiserParametres(AFormatter);
  TFSTout::Deserialiser(AObjet, AFormatter);
}

TFSModeRequete* TFSModeRequete::Instance() {
  static TFSModeRequete* LInstance = CreerNonCompte<TFSModeRequete>(false);
  return LInstance;
}

void TFSModeReponse::Serialiser(IInterface* AObjet, IFormatter* AFormatter) {
  if (auto o = Supports<IFSModeReponse>(AObjet)) return o->SerialiserReponse(AFormatter, this);
  TFSTout::Serialiser(AObjet, AFormatter);
}

void TFSModeReponse::Deserialiser(IInterface* AObjet, IFormatter* AFormatter) {
  if (auto o = Supports<IFSModeReponse>(AObjet)) return o->DeserialiserReponse(AFormatter, this);
  TFSTout::Deserialiser(AObjet, AFormatter);
}

TFSModeReponse* TFSModeReponse::Instance() {
  static TFSModeReponse* LInstance = CreerNonCompte<TFSModeReponse>(false);
  return LInstance;
}

}  // namespace tessaron
