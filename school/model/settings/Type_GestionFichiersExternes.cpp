// The kinds' folders and the results of operations on external files.
#include "school/model/settings/Type_GestionFichiersExternes.h"

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/systeme/CvPath.h"

namespace tessaron {

// Turns result codes for external files into messages, and carries a code with its detail from the
// point of failure to the caller. A failure is raised as an exception holding a result object,
// which can be written to a stream and rebuilt elsewhere. The message is chosen from the code only
// when asked for, so the stream carries the code and detail, not this text.
TS_RESOURCESTRING(RS_FichierExterneSucces, u"Succès");
TS_RESOURCESTRING(RS_FichierExterneErreurIndeterminee, u"Erreur indéterminée");
TS_RESOURCESTRING(RS_FichierExterneAbsentDeLaBase, u"Le fichier externe n'existe pas dans la base");
TS_RESOURCESTRING(RS_FichierExterneUtilise,
                  u"Le fichier externe est utilisé par un autre processus");
TS_RESOURCESTRING(RS_FichierExterneDesynchronise,
                  u"Le fichier physique est desynchronisé des informations de la base");
TS_RESOURCESTRING(RS_FichierExterneErreurCopieFlux, u"Erreur de copie de flux");
TS_RESOURCESTRING(RS_FichierExterneArticleInexistant, u"L'article n'existe pas dans la base");
TS_RESOURCESTRING(RS_FichierExterneCreationRepertoires,
                  u"Erreur lors de la création des répertoires");
TS_RESOURCESTRING(RS_FichierExterneRenommage, u"Erreur lors du renommage du fichier physique");
TS_RESOURCESTRING(RS_FichierExterneSuppression,
                  u"Erreur lors de la suppression du fichier physique");
TS_RESOURCESTRING(RS_FichierExterneMessageEtDetail, u"%s (%s)");
TS_RESOURCESTRING(RS_FichierExterneCodeIncorrect,
                  u"Code de résultat de fichier externe incorrect (%d)");

namespace {

const TChaineRessource& MessageCodeFichierExterne(uint8_t ACode) {
  // The position in this array is the code, so its order must follow the Code constants of the
  // class: CodeRenommage is 8 and finds the ninth entry. A new code needs its message at the
  // matching place.
  static const TChaineRessource* const LMessages[] = {
      &RS_FichierExterneSucces,
      &RS_FichierExterneErreurIndeterminee,
      &RS_FichierExterneAbsentDeLaBase,
      &RS_FichierExterneUtilise,
      &RS_FichierExterneDesynchronise,
      &RS_FichierExterneErreurCopieFlux,
      &RS_FichierExterneArticleInexistant,
      &RS_FichierExterneCreationRepertoires,
      &RS_FichierExterneRenommage,
      &RS_FichierExterneSuppression,
  };
  // Codes 0 to 9 have a message; 10 and above would read past the array and get the undetermined
  // error instead.
  if (ACode >= std::size(LMessages)) return RS_FichierExterneErreurIndeterminee;
  return *LMessages[ACode];
}

}  // namespace

UString TInfosGenreFichierExterne::RepertoireRacine() const {
  // Computed at each call, so a change made through the setters shows at once.
  return TPath::Make(FRepertoireRacinePrincipal, FSousRepertoireGenre, true);
}

void TResultatFichierExterne::Lever(uint8_t ACode, const UString& ADetail) {
  // The result is created on the heap and handed to the exception, which carries it to the
  // catcher.
  throw EResultat(Nouveau<TResultatFichierExterne>(ACode, ADetail));
}

UString TResultatFichierExterne::GetMessage() {
  const UString LMessage = Charger(MessageCodeFichierExterne(FCode));
  if (FDetail.empty()) return LMessage;
  // Code 3 with detail "a.xml" gives "Le fichier externe est utilisé par un autre processus
  // (a.xml)".
  return Format(RS_FichierExterneMessageEtDetail, {LMessage, FDetail});
}

void TResultatFichierExterne::Serialiser(IFormatter* AFormatter,
                                         TCustomFormatSerialisation* AFormat) {
  // Inherited content, code, detail: reading must follow this same order, or the fields are
  // misread.
  TResultat::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireCardinal(FCode);
  AFormatter->EcrireString(FDetail);
}

void TResultatFichierExterne::Deserialiser(IFormatter* AFormatter,
                                           TCustomFormatSerialisation* AFormat) {
  TResultat::Deserialiser(AFormatter, AFormat);
  // Code and detail are read into locals so that a failure while reading them leaves FCode and
  // FDetail as they were.
  uint32_t LCode = 0;
  UString LDetail;
  AFormatter->LireCardinal(LCode);
  AFormatter->LireString(LDetail);
  // Checked before narrowing to 8 bits: 256 would become 0 and pass for a success. A value such as
  // 200 is accepted, though it has no message of its own.
  if (LCode > 0xFF)
    throw EReadError(Format(RS_FichierExterneCodeIncorrect, {static_cast<int64_t>(LCode)}));
  FCode = static_cast<uint8_t>(LCode);
  FDetail = std::move(LDetail);
}

// Makes the class known to serialisation, so that a reader can recreate the result.
TS_DECLARER_CLASSE_SERIALISABLE(TResultatFichierExterne);

}  // namespace tessaron
