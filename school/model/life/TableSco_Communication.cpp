// The contacts with the families of pupils.
#include "school/model/life/TableSco_Communication.h"

#include "database/InfosChamps.h"

namespace tessaron {

// Sets up the table of contacts with families: its masked fields, its indexes and its references,
// plus ListerPar, a shared equality search over those indexes.
TS_CHAMPS_MASQUES(TypeCommunication, u"Interlocuteur", u"Commentaire");

// --- TXiCommunication_Base

TXiCommunication_Base::TXiCommunication_Base(const TCiblesCommunication& ACibles)
    : FCibles(ACibles) {
  // No index is unique, so a pupil may have several contacts on one date. ListerPar takes these
  // positions as they are, counted from 0, so reordering them would change what its callers
  // search.
  FIndex[0] = CreerIndex(false, {u"Date"});
  FIndex[1] = CreerIndex(false, {u"NumeroEleve", u"Date"});
  FIndex[2] = CreerIndex(false, {u"NumeroEleve", u"NumeroLettreEnvoyee", u"Date"});
  FIndex[3] = CreerIndex(false, {u"NumeroLettreEnvoyee"});
  FIndex[4] = CreerIndex(false, {u"NumeroMedia"});
  FIndex[5] = CreerIndex(false, {u"NumeroPersonnel"});
  FIndex[6] = CreerIndex(false, {u"NumeroSMSType"});
}

void TXiCommunication_Base::DeclarerReferencements() {
  TXiSco<TypeCommunication>::DeclarerReferencements();
  const struct {
    const char16_t* Champ;
    TXiClientServeur_* Cible;
    bool NilAccepte;
  } LReferences[] = {{u"NumeroEleve", FCibles.Eleves, false},
                     {u"NumeroLettreEnvoyee", FCibles.LettresEnvoyees, true},
                     {u"NumeroMedia", FCibles.Medias, true},
                     {u"NumeroPersonnel", FCibles.Personnels, true},
                     {u"NumeroSMSType", FCibles.SMSTypes, true}};
  // A target that was not supplied is skipped, leaving that field unchecked. Among the declared
  // references, only the pupil refuses 0.
  for (const auto& r : LReferences)
    if (r.Cible) DeclarerReference({r.Champ}, r.Cible, r.NilAccepte);
}

std::vector<uint32_t> TXiCommunication_Base::ListerPar(size_t AIndex,
                                                       uint32_t TypeCommunication::*AChamp,
                                                       uint32_t AValeur) {
  // AChamp must be the first column of the chosen index: NumeroLettreEnvoyee needs position 3, not
  // 2, where it comes second.
  TypeCommunication LCle;
  LCle.*AChamp = AValeur;
  return FIndex[AIndex]->ChercherNumeros(&LCle, 1);
}

}  // namespace tessaron
