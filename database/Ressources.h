// Resource strings of the object database.
#pragma once

#include "foundation/ChainesRessources.h"

namespace tessaron {

// InfosChamps, CollectionTransactionnelle, XiObj, ObjetTransactionnel,
// TransactionBaseXi
TS_RESOURCESTRING(RS_ArticleInexistant, u"Article inexistant");
TS_RESOURCESTRING(RS_ErreurCreationIndexChamp,
                  u"Erreur lors de la création de l'index : Champ \"%s\" inexistant ou infos RTTI "
                  u"non renseignées ! : ");
TS_RESOURCESTRING(RS_ErreurCreationIndexComparateur,
                  u"Erreur lors de la création de l'index : par de comparateur pour le champ \"%s\"");
TS_RESOURCESTRING(RS_StrContenuChampInvalide,
                  u"<Invalide, exception dans TInfoChamp.StrContenuChamp>");
TS_RESOURCESTRING(RS_ListeNonTriee,
                  u"Liste non triée en argument de TEnsemble_Transactionnel.AssignSorted");
TS_RESOURCESTRING(RS_CommitSansTransaction,
                  u"Validation impossible : aucune transaction n'est ouverte (%s)");
TS_RESOURCESTRING(RS_RollbackSansTransaction,
                  u"Annulation impossible : aucune transaction n'est ouverte (%s)");

}  // namespace tessaron
