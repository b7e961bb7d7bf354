/*
 * Gives the results of base operations their message texts and carries the index details through
 * serialisation. Messages are loaded from resources when asked for, and only the index details
 * travel here, after the inherited part.
 */
#include "database/NetResultat.h"

#include "database/NetXi.h"
#include "database/OptionsLibrairies.h"
#include "database/Ressources.h"
#include "foundation/noyau/Format.h"

namespace tessaron {

void TResultatBaseInfosIndex::Serialiser(IFormatter* AFormatter,
                                         TCustomFormatSerialisation* AFormat) {
  TResultatBaseOperationTable::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireString(FInfosIndex);
}

// Must read in the order Serialiser writes, inherited part first, or FInfosIndex would be taken
// from the wrong place in the stream.
void TResultatBaseInfosIndex::Deserialiser(IFormatter* AFormatter,
                                           TCustomFormatSerialisation* AFormat) {
  TResultatBaseOperationTable::Deserialiser(AFormatter, AFormat);
  AFormatter->LireString(FInfosIndex);
}

UString TResultatBaseInfosIndex::MessageAvecInfos(const UString& AMessage) const {
  if (!HasInfosIndex() || !OptionsLibrairies().debug) return AMessage;
  const UString LTable = GetTable() ? GetTable()->GetNom() : UString(u"???");
  return AMessage + Format(u": %s (%s)", {FInfosIndex, LTable});
}

UString TResultatBaseArticleInexistant::GetMessage() {
  return Charger(RS_BaseArticleInexistant);
}
UString TResultatBaseCreationImpossible::GetMessage() {
  return MessageAvecInfos(Charger(RS_BaseCreationImpossible));
}
UString TResultatBaseModificationImpossible::GetMessage() {
  return MessageAvecInfos(Charger(RS_BaseModificationImpossible));
}
// No index details are added here, even in debug, unlike creation and modification.
UString TResultatBaseSuppressionImpossible::GetMessage() {
  return Charger(RS_BaseSuppressionImpossible);
}
UString TResultatBaseArticleParDefaut::GetMessage() {
  return Charger(RS_BaseArticleParDefaut);
}

TS_DECLARER_CLASSE_SERIALISABLE(TResultatBase);
TS_DECLARER_CLASSE_SERIALISABLE(TResultatBaseOperationTable);
TS_DECLARER_CLASSE_SERIALISABLE(TResultatBaseInfosIndex);
TS_DECLARER_CLASSE_SERIALISABLE(TResultatBaseArticleInexistant);
TS_DECLARER_CLASSE_SERIALISABLE(TResultatBaseCreationImpossible);
TS_DECLARER_CLASSE_SERIALISABLE(TResultatBaseModificationImpossible);
TS_DECLARER_CLASSE_SERIALISABLE(TResultatBaseSuppressionImpossible);
TS_DECLARER_CLASSE_SERIALISABLE(TResultatBaseArticleParDefaut);

}  // namespace tessaron
