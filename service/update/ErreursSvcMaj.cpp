// Errors of the update service: their own fields after those of TErreur, and
// their messages.
#include "service/update/ErreursSvcMaj.h"

#include "foundation/noyau/Format.h"
#include "foundation/serialisation/Serialisation.h"
#include "service/update/EvenementsSvcMaj.h"
#include "service/update/RessourcesSvcMaj.h"

namespace tessaron {

// The four errors built on this class add no field, so this pair is their whole wire form. Values
// are written without a name, so Deserialiser has to read them in exactly this order, the base
// part first.
void TSvcMajErreurTexte::Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) {
  TErreur::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireString(FTexte);
}

void TSvcMajErreurTexte::Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) {
  TErreur::Deserialiser(AFormatter, AFormat);
  AFormatter->LireString(FTexte);
}

// The text is composed at each call from FTexte, which is serialised, so an error read back by a
// client can rebuild it: with FTexte "2.1" it gives "La version 2.1 n'est pas disponible."
UString TSvcMajErreurVersionInexistante::GetMessage() {
  return Format(RS_SvcMajVersionInexistante, {FTexte});
}
UString TSvcMajErreurVersionEnCours::GetMessage() {
  return Format(RS_SvcMajVersionEnCours, {FTexte});
}
UString TSvcMajErreurFichierNonSigne::GetMessage() {
  return Format(RS_SvcMajFichierNonSigne, {FTexte});
}
UString TSvcMajErreurInstallation::GetMessage() {
  return Format(RS_SvcMajInstallation, {FTexte});
}

// The event is created just to compose its text from the code and is dropped on return; the error
// itself keeps nothing but the number.
UString TSvcMajErreurConnecWinHttp::GetMessage() {
  auto LEvenement = Nouveau<TEvenementErrConnecWinHttp>();
  LEvenement->SetEntier(u"codeErreur", FCodeErreur);
  return LEvenement->GetTexteEvenement();
}

void TSvcMajErreurConnecWinHttp::Serialiser(IFormatter* AFormatter,
                                            TCustomFormatSerialisation* AFormat) {
  TErreur::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireInteger(FCodeErreur);
}

void TSvcMajErreurConnecWinHttp::Deserialiser(IFormatter* AFormatter,
                                              TCustomFormatSerialisation* AFormat) {
  TErreur::Deserialiser(AFormatter, AFormat);
  AFormatter->LireInteger(FCodeErreur);
}

// Only the type appears in the message; the refused content has to be fetched through
// GetContenuReponse.
UString TSvcMajErreurTypeMimeNonValide::GetMessage() {
  return Format(RS_SvcMajTypeMimeNonValide, {FTypeMime});
}

// Both fields are strings, so swapping them on one side only would raise no type mismatch: the
// content would be read back as the MIME type.
void TSvcMajErreurTypeMimeNonValide::Serialiser(IFormatter* AFormatter,
                                                TCustomFormatSerialisation* AFormat) {
  TErreur::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireString(FTypeMime);
  AFormatter->EcrireString(FContenuReponse);
}

void TSvcMajErreurTypeMimeNonValide::Deserialiser(IFormatter* AFormatter,
                                                  TCustomFormatSerialisation* AFormat) {
  TErreur::Deserialiser(AFormatter, AFormat);
  AFormatter->LireString(FTypeMime);
  AFormatter->LireString(FContenuReponse);
}

// TSvcMajErreurTexte, the shared base, is not declared, only the concrete errors. A new error
// class needs its own line here to be read back as itself.
TS_DECLARER_CLASSE_SERIALISABLE(TSvcMajErreurVersionInexistante);
TS_DECLARER_CLASSE_SERIALISABLE(TSvcMajErreurVersionEnCours);
TS_DECLARER_CLASSE_SERIALISABLE(TSvcMajErreurFichierNonSigne);
TS_DECLARER_CLASSE_SERIALISABLE(TSvcMajErreurInstallation);
TS_DECLARER_CLASSE_SERIALISABLE(TSvcMajErreurConnecWinHttp);
TS_DECLARER_CLASSE_SERIALISABLE(TSvcMajErreurTypeMimeNonValide);

}  // namespace tessaron
