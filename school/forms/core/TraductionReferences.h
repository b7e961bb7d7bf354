// Translation of the references of stored records: a stored reference is the
// target article's Ident (0 = none), the memory record holds its article
// number. A failed translation is an error of the conversion, never a stop:
// the conversion's error list gets, at its first failure, a title naming the
// table converted, and one error per failed reference under it.
#pragma once

#include <cstdint>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/serialisation/Resultat.h"

namespace tessaron {

// The errors of a reference that names no record of a table it may name.
TS_RESOURCESTRING(RS_IndividuInexistant, u"Individu inexistant");
TS_RESOURCESTRING(RS_RessourceInexistante, u"Ressource inexistante");

class TBaseXi;
class TCustomXi;
class TXiClientServeur_;
struct TInfoType;

// The article number of AIdent in ATable (through its Ident index). Ident 0
// when not AObligatoire: 0, silently. Ident 0 when AObligatoire, an unknown
// Ident or no table: ASubstitut when AUtiliserSubstitut, else 0 and the
// errors "Erreur conversion déserialisation %s" (class of ATableCourante,
// "Table obsolète et supprimée" without one) over "%s - IDENT = %d".
uint32_t TraduireIdentEnNumero(TXiClientServeur_* ATable, uint32_t AIdent, bool AObligatoire,
                               const TCustomXi* ATableCourante, IPtr<IErreur>& AErreurs,
                               bool AUtiliserSubstitut = false, uint32_t ASubstitut = 0);
// The mirror for writing: the Ident of article ANumero of ATable; errors
// "Erreur conversion sérialisation %s" over "%s - Numero = %d".
uint32_t TraduireNumeroEnIdent(TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire,
                               const TCustomXi* ATableCourante, IPtr<IErreur>& AErreurs,
                               bool AUtiliserSubstitut = false, uint32_t ASubstitut = 0);

// The table that ABase associates with the value AGenre of the enumeration
// ATypeGenre; none for a value without table, outside the enumeration, or
// outside AGenresAcceptes (bit n = value n; all when 0).
TXiClientServeur_* TableDeGenre(TBaseXi* ABase, const TInfoType* ATypeGenre, int64_t AGenre,
                                uint64_t AGenresAcceptes = 0);

}  // namespace tessaron
