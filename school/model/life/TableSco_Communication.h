// The contacts with the family of a pupil: when, through which medium and
// direction, by which staff member, with which letter or SMS model.
// Indexes, all non-unique: 1 Date; 2 (NumeroEleve, Date); 3 (NumeroEleve,
// NumeroLettreEnvoyee, Date); 4 NumeroLettreEnvoyee; 5 NumeroMedia; 6
// NumeroPersonnel; 7 NumeroSMSType. The person spoken to and the comment
// are personal: masked in dumps.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"

namespace tessaron {

struct TypeCommunication {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  TDateTime Date;
  uint32_t NumeroMedia = 0;
  uint32_t NumeroPersonnel = 0;
  uint32_t NumeroLettreEnvoyee = 0;
  uint32_t NumeroSMSType = 0;
  UString Interlocuteur;
  UString Commentaire;
  bool PublicationWeb = false;
};
TS_DECRIRE_RECORD(TypeCommunication,
                  (Ident, NumeroEleve, Date, NumeroMedia, NumeroPersonnel, NumeroLettreEnvoyee,
                   NumeroSMSType, Interlocuteur, Commentaire, PublicationWeb))

// The tables a communication refers to; a target that is none is not
// checked. The pupil is required, the others optional.
struct TCiblesCommunication {
  TXiClientServeur_* Eleves = nullptr;
  TXiClientServeur_* LettresEnvoyees = nullptr;
  TXiClientServeur_* Medias = nullptr;
  TXiClientServeur_* Personnels = nullptr;
  TXiClientServeur_* SMSTypes = nullptr;
};

class TXiCommunication_Base : public TXiSco<TypeCommunication> {
 public:
  TS_CLASSE(TXiCommunication_Base, TXiSco<TypeCommunication>)
  explicit TXiCommunication_Base(const TCiblesCommunication& ACibles = {});
  TXiCommunication_Base(TXiClientServeur_* AEleves, TXiClientServeur_* ALettresEnvoyees,
                        TXiClientServeur_* AMedias, TXiClientServeur_* APersonnels,
                        TXiClientServeur_* ASMSTypes)
      : TXiCommunication_Base(
            TCiblesCommunication{AEleves, ALettresEnvoyees, AMedias, APersonnels, ASMSTypes}) {}
  void DeclarerReferencements() override;

 protected:
  ~TXiCommunication_Base() override = default;
  std::vector<uint32_t> ListerPar(size_t AIndex, uint32_t TypeCommunication::*AChamp,
                                  uint32_t AValeur);

  TCiblesCommunication FCibles;
  TIndexComparaison_* FIndex[7];
};

class TXiCommunication : public TXiCommunication_Base {
 public:
  TS_CLASSE(TXiCommunication, TXiCommunication_Base)
  using TXiCommunication_Base::TXiCommunication_Base;

  // By sent letter, then date.
  std::vector<uint32_t> ListerParEleve(uint32_t N) {
    return ListerPar(2, &TypeCommunication::NumeroEleve, N);
  }
  std::vector<uint32_t> ListerParLettreEnvoyee(uint32_t N) {
    return ListerPar(3, &TypeCommunication::NumeroLettreEnvoyee, N);
  }
  std::vector<uint32_t> ListerParMedia(uint32_t N) {
    return ListerPar(4, &TypeCommunication::NumeroMedia, N);
  }
  std::vector<uint32_t> ListerParPersonnel(uint32_t N) {
    return ListerPar(5, &TypeCommunication::NumeroPersonnel, N);
  }

 protected:
  ~TXiCommunication() override = default;
};

}  // namespace tessaron
