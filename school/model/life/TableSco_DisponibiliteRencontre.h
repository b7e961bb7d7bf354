// The unavailable minutes of one element (a session, a teacher, a
// responsible, a meeting, or none) in one meeting session: minute m is
// unavailable when bit (m mod 32) of word (m div 32) is set. Index 1
// (session, genre, element) is unique: one record per element and session;
// index 2 (genre, element, session) is not. The session is required; the
// element is a reference chosen by its genre (GR_Aucun: not checked).
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/life/Type_GenreRencontre.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

struct TypeDisponibiliteRencontre {
  uint32_t Ident = 0;
  uint32_t NumeroSessionRencontre = 0;
  uint32_t NumeroElement = 0;  // in the table of GenreElement
  TypeGenreRencontre GenreElement = GR_Aucun;
  TypeIndisponibiliteRencontre Indisponibilites;
};
TS_DECRIRE_RECORD(TypeDisponibiliteRencontre,
                  (Ident, NumeroSessionRencontre, NumeroElement, GenreElement, Indisponibilites))

// Minute m (0 to 1439) of the day is unavailable in the record.
inline bool MinuteIndisponible(const TypeIndisponibiliteRencontre& AIndisponibilites,
                               uint32_t AMinute) {
  return AMinute < 1440 && ((AIndisponibilites.Mots[AMinute / 32] >> (AMinute % 32)) & 1u) != 0;
}

class TXiDisponibiliteRencontre_Base : public TXiSco<TypeDisponibiliteRencontre> {
 public:
  TS_CLASSE(TXiDisponibiliteRencontre_Base, TXiSco<TypeDisponibiliteRencontre>)
  // The sessions (none: not checked); the elements through the base's map of
  // genres.
  explicit TXiDisponibiliteRencontre_Base(TXiClientServeur_* ASessions = nullptr);
  void DeclarerReferencements() override;

  TIndexComparaison_* IndexSessionGenreElement() const { return FIndexSessionGenreElement; }
  TIndexComparaison_* IndexGenreElementSession() const { return FIndexGenreElementSession; }

 protected:
  ~TXiDisponibiliteRencontre_Base() override = default;

 private:
  TXiClientServeur_* FSessions;
  TIndexComparaison_* FIndexSessionGenreElement;
  TIndexComparaison_* FIndexGenreElementSession;
};

class TXiDisponibiliteRencontre : public TXiDisponibiliteRencontre_Base {
 public:
  TS_CLASSE(TXiDisponibiliteRencontre, TXiDisponibiliteRencontre_Base)
  using TXiDisponibiliteRencontre_Base::TXiDisponibiliteRencontre_Base;

  // The element's records of every session, by session.
  std::vector<uint32_t> ListerParElement(uint32_t AElement, TypeGenreRencontre AGenre);
  // The session's records, by genre then element.
  std::vector<uint32_t> ListerParSession(uint32_t ASession);
  // The responsible's records of every session, in increasing number.
  std::vector<uint32_t> ListerParResponsable(uint32_t AResponsable) const;
  // The record of the element in the session; 0 when none.
  uint32_t TrouverDisponibilite(uint32_t ASession, TypeGenreRencontre AGenre, uint32_t AElement);
  uint32_t ChercherDisponibilite(uint32_t ASession, TypeGenreRencontre AGenre, uint32_t AElement) {
    return TrouverDisponibilite(ASession, AGenre, AElement);
  }

 protected:
  ~TXiDisponibiliteRencontre() override = default;
};

}  // namespace tessaron
