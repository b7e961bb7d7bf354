// The follow-ups of the school-life office on an absence, a lateness, a
// meal absence or a boarding absence (GenreAbsenceRetard chooses the table
// of NumeroElement, as the base maps the kind): what was sent and the
// answer. Index 1 (kind, event, both media, letter and SMS models, the
// sending's staff, date and interlocutor, comment, the answer's staff, date
// and interlocutor) is unique: two follow-ups of one event differ in one of
// them. Indexes 2 to 8: Envoi.Date, NumeroLettreType, Envoi.NumeroMedia,
// Reponse.NumeroMedia, Envoi.NumeroPersonnel, Reponse.NumeroPersonnel,
// NumeroSMSType. Comments and interlocutors are personal: masked in dumps.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/life/Type_GenreAbsenceRetard.h"

namespace tessaron {

// One exchange of a follow-up: medium, staff member, date, interlocutor.
struct TypeEchangeSuivi {
  uint32_t NumeroMedia = 0;
  uint32_t NumeroPersonnel = 0;
  TDateTime Date;
  UString Interlocuteur;
};
TS_DECRIRE_RECORD(TypeEchangeSuivi, (NumeroMedia, NumeroPersonnel, Date, Interlocuteur))

// A follow-up of one absence or late arrival (NumeroElement, 0 when lost).
struct TypeSuiviAbsenceRetard {
  uint32_t Ident = 0;
  uint32_t NumeroElement = 0;
  uint32_t NumeroLettreType = 0;
  uint32_t NumeroSMSType = 0;
  TypeGenreAbsenceRetard GenreAbsenceRetard = GAR_Absence;
  UString Commentaire;
  bool Deploye = false;
  bool PublicationWeb = false;
  TypeEchangeSuivi Envoi;
  TypeEchangeSuivi Reponse;
};
TS_DECRIRE_RECORD(TypeSuiviAbsenceRetard,
                  (Ident, NumeroElement, NumeroLettreType, NumeroSMSType, GenreAbsenceRetard,
                   Commentaire, Deploye, PublicationWeb, Envoi, Reponse))

// The targets of the follow-ups (none: not checked); the event is checked
// in the table the base maps its kind to.
struct TCiblesSuiviAbsenceRetard {
  TXiClientServeur_* LettresTypes = nullptr;
  TXiClientServeur_* Medias = nullptr;
  TXiClientServeur_* Personnels = nullptr;
  TXiClientServeur_* SMSTypes = nullptr;
};

class TXiSuiviAbsenceRetard : public TXiSco<TypeSuiviAbsenceRetard> {
 public:
  TS_CLASSE(TXiSuiviAbsenceRetard, TXiSco<TypeSuiviAbsenceRetard>)
  explicit TXiSuiviAbsenceRetard(const TCiblesSuiviAbsenceRetard& ACibles = {});
  // The base's order: letter models, media, staff, SMS models.
  TXiSuiviAbsenceRetard(TXiClientServeur_* ALettresTypes, TXiClientServeur_* AMedias,
                        TXiClientServeur_* APersonnels, TXiClientServeur_* ASMSTypes)
      : TXiSuiviAbsenceRetard(
            TCiblesSuiviAbsenceRetard{ALettresTypes, AMedias, APersonnels, ASMSTypes}) {}
  void DeclarerReferencements() override;

  // In the order of index 1 (those without a sending medium first).
  std::vector<uint32_t> ListerParElement(uint32_t AElement, TypeGenreAbsenceRetard AGenre);
  std::vector<uint32_t> ListerParLettreType(uint32_t ALettreType);
  std::vector<uint32_t> ListerParPersonnelEnvoi(uint32_t APersonnel);
  std::vector<uint32_t> ListerParPersonnelReponse(uint32_t APersonnel);
  std::vector<uint32_t> ListerParSMSType(uint32_t ASMSType);
  // Through their indexes: the same rows, in record order, as a scan.
  std::vector<uint32_t> ListerParMediaEnvoi(uint32_t AMedia);
  std::vector<uint32_t> ListerParMediaReponse(uint32_t AMedia);
  // False for a missing row.
  bool GetDeploye(uint32_t ANumero) const;
  // No letter or SMS model, no sending or answer medium.
  static bool EstVide(const TypeSuiviAbsenceRetard& ASuivi);
  // The event's first follow-up (index 1) has no sending medium.
  bool AUnSuiviSansMediaEnvoi(uint32_t AElement, TypeGenreAbsenceRetard AGenre);
  // The event's follow-up whose other key fields are those of a new row;
  // 0 when none.
  uint32_t TrouverSuiviVide(uint32_t AElement, TypeGenreAbsenceRetard AGenre);

 protected:
  ~TXiSuiviAbsenceRetard() override = default;

 private:
  std::vector<uint32_t> ListerParIndex(int ARang, const TypeSuiviAbsenceRetard& ACle);

  TCiblesSuiviAbsenceRetard FCibles;
  TIndexComparaison_* FIndex[8];
};

}  // namespace tessaron
