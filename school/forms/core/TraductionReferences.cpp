/*
 * Converts references both ways between stored Idents and in-memory article numbers, and picks the
 * target table when a kind value decides it. Both directions follow one path: an optional 0
 * returns at once, then comes the lookup, then the substitute, and only then an error in the
 * caller's list. The functions keep no state of their own, so a conversion passes the same list to
 * each call to gather its failures.
 */
#include "school/forms/core/TraductionReferences.h"

#include "database/BaseXi.h"
#include "database/CustomNetDonnee.h"
#include "database/IdentsEcriture.h"
#include "database/NetXiTrans.h"
#include "database/XiCS.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"

namespace tessaron {

TS_RESOURCESTRING(RS_TableObsolete, u"Table obsolète et supprimée");
TS_RESOURCESTRING(RS_ReferenceArticleInexistant, u"Article inexistant %s");
TS_RESOURCESTRING(RS_ReferenceTableInexistante, u"Table inexistante");
TS_RESOURCESTRING(RS_ReferenceIdent, u"%s - IDENT = %d");
TS_RESOURCESTRING(RS_ReferenceNumero, u"%s - Numero = %d");

namespace {

UString NomClasseTableCourante(const TCustomXi* ATable) {
  return ATable ? UString(ATable->Classe().Nom) : Charger(RS_TableObsolete);
}

// One inner error under the conversion's title (created at the first one).
void AjouterEchec(const TChaineRessource& ATitre, const TChaineRessource& AMessage,
                  const TXiClientServeur_* ATable, uint32_t AValeur,
                  const TCustomXi* ATableCourante, IPtr<IErreur>& AErreurs) {
  // Without a target table the message says so instead of naming a class: Ident 12 then gives
  // "Table inexistante - IDENT = 12".
  const UString LCible =
      ATable ? Format(RS_ReferenceArticleInexistant, {UString(ATable->Classe().Nom)})
             : Charger(RS_ReferenceTableInexistante);
  AjouterErreur(Format(AMessage, {LCible, static_cast<int64_t>(AValeur)}), AErreurs,
                Format(ATitre, {NomClasseTableCourante(ATableCourante)}));
}

}  // namespace

uint32_t TraduireIdentEnNumero(TXiClientServeur_* ATable, uint32_t AIdent, bool AObligatoire,
                               const TCustomXi* ATableCourante, IPtr<IErreur>& AErreurs,
                               bool AUtiliserSubstitut, uint32_t ASubstitut) {
  if (AIdent == 0 && !AObligatoire) return 0;
  // A required 0 skips the lookup and goes on to the substitute or the error.
  if (AIdent != 0 && ATable) {
    const uint32_t n = ATable->GetNumeroParIdent(AIdent);
    if (n != 0) return n;
  }
  // The substitute is returned without an error, even when it is 0.
  if (AUtiliserSubstitut) return ASubstitut;
  AjouterEchec(RS_ErreurConversionDeserialisation, RS_ReferenceIdent, ATable, AIdent,
               ATableCourante, AErreurs);
  return 0;
}

uint32_t TraduireNumeroEnIdent(TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire,
                               const TCustomXi* ATableCourante, IPtr<IErreur>& AErreurs,
                               bool AUtiliserSubstitut, uint32_t ASubstitut) {
  if (ANumero == 0 && !AObligatoire) return 0;
  if (ANumero != 0 && ATable) {
    const uint32_t i = IdentEcrit(ATable, ANumero);
    // 0 means not found here, so it falls through instead of being returned as an Ident.
    if (i != 0) return i;
  }
  if (AUtiliserSubstitut) return ASubstitut;
  AjouterEchec(RS_ErreurConversionSerialisation, RS_ReferenceNumero, ATable, ANumero,
               ATableCourante, AErreurs);
  return 0;
}

TXiClientServeur_* TableDeGenre(TBaseXi* ABase, const TInfoType* ATypeGenre, int64_t AGenre,
                                uint64_t AGenresAcceptes) {
  if (!ABase || !ABase->GenresAssoc() || AGenre < 0 || AGenre > 255) return nullptr;
  // Values of 64 and above have no bit in the mask, and shifting by them would be undefined, so
  // they are refused first. With mask 3, kinds 0 and 1 pass; kind 2 gives 3 >> 2 = 0 and no table.
  if (AGenresAcceptes != 0 && (AGenre >= 64 || ((AGenresAcceptes >> AGenre) & 1) == 0))
    return nullptr;
  return ABase->GenresAssoc()->Table(ATypeGenre, AGenre);
}

}  // namespace tessaron
