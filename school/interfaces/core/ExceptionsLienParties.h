// The refusals of a link between two class parts. Each class carries a kind
// (Genre), from which one table gives the refusal's cause bit
// (CausesRefusLienParties); the message is the class's text followed by
// " (", the two part numbers, " et ", ")". The parts, and the groups or
// courses in the way, cross the wire as their table's stored name and
// their Idents, turned back into the receiving base's numbers; a part or
// course gone before the exception is written travels as Ident 0 and is
// read back as number 0.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/serialisation/Resultat.h"

namespace tessaron {

class TXiPartieDeClasse;
class TXiGroupe;
class TXiCours;

enum class TypeGenreErreurLienParties : uint8_t {
  Autre,
  MemePartie,
  PasMemeClasse,
  GAEV,
  GroupeCommun,
  CoursNormauxCommuns,
  CoursNormauxSimultanes,
  CoursSubstitutsCommuns,
  CoursSubstitutsSimultanes,
  SuppressionGAEV,
  ObligatoireSansGAEV,
  Inexistants,
  Asymetrique,
  TropLiens,
  LienDefaut,
};

// A link between class parts refused; the base of the link errors.
class EErreurLienParties : public EExceptionSerialisable {
 public:
  TS_CLASSE_EXCEPTION(EErreurLienParties, EExceptionSerialisable)
  explicit EErreurLienParties(UString AMessage = {})
      : EExceptionSerialisable(std::move(AMessage)) {}
  // ATable: the base's class parts (not owned). The message: AMessage,
  // " (", ANumeroPartie1, " et ", ANumeroPartie2, ")".
  EErreurLienParties(TXiPartieDeClasse* ATable, uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,
                     const UString& AMessage);

  virtual TypeGenreErreurLienParties Genre() const { return TypeGenreErreurLienParties::Autre; }
  TXiPartieDeClasse* TablePartie() const { return FTablePartie; }
  uint32_t Partie1() const { return FPartie1; }
  uint32_t Partie2() const { return FPartie2; }

  // After the message: the parts table's stored name (String), the Idents
  // of the two parts (Cardinal). The reader finds the table under that
  // name in the formatter's serialisation context: an unknown name, or a
  // non-zero Ident without table, is a read error; an Ident the table lacks
  // raises EExceptionArticleInexistant.
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

 protected:
  TXiPartieDeClasse* FTablePartie = nullptr;
  uint32_t FPartie1 = 0;
  uint32_t FPartie2 = 0;
};

// The cause bit of a refusal (0x0400 for any exception outside the link
// errors' table); what a link test answers.
uint16_t CausesRefusLienParties(const Exception& AException);
inline constexpr uint16_t KCauseLienGroupeCommun = 0x0004;
inline constexpr uint16_t KCauseLienCoursCommuns = 0x0010;
inline constexpr uint16_t KCauseLienCoursSimultanes = 0x0020;
inline constexpr uint16_t KCauseLienSubstituts = 0x0040;
inline constexpr uint16_t KCauseLienAutre = 0x0400;

// The classes of the two parts alone: (table, part 1, part 2).
#define TS_DECLARER_ERREUR_LIEN_PARTIES(ENom, AGenre)                                  \
  class ENom : public EErreurLienParties {                                             \
   public:                                                                             \
    TS_CLASSE_EXCEPTION(ENom, EErreurLienParties)                                      \
    ENom() = default;                                                                  \
    ENom(TXiPartieDeClasse* ATable, uint32_t ANumeroPartie1, uint32_t ANumeroPartie2); \
    TypeGenreErreurLienParties Genre() const override {                                \
      return TypeGenreErreurLienParties::AGenre;                                       \
    }                                                                                  \
  }

TS_DECLARER_ERREUR_LIEN_PARTIES(EErreurLienPartiespasMemeClasse, PasMemeClasse);
TS_DECLARER_ERREUR_LIEN_PARTIES(EErreurLienPartiesGAEV, GAEV);
TS_DECLARER_ERREUR_LIEN_PARTIES(EErreurSuppressionLienPartiesGAEV, SuppressionGAEV);
TS_DECLARER_ERREUR_LIEN_PARTIES(EErreurLienPartiesObligatoireSansGAEV, ObligatoireSansGAEV);
TS_DECLARER_ERREUR_LIEN_PARTIES(EErreurLienPartiesInexistants, Inexistants);
TS_DECLARER_ERREUR_LIEN_PARTIES(EErreurLienPartiesAsymetrique, Asymetrique);
TS_DECLARER_ERREUR_LIEN_PARTIES(EErreurLienPartiesTropLiens, TropLiens);

// A part linked with itself: its number twice.
class EErreurLienPartiesMemePartie : public EErreurLienParties {
 public:
  TS_CLASSE_EXCEPTION(EErreurLienPartiesMemePartie, EErreurLienParties)
  EErreurLienPartiesMemePartie() = default;
  EErreurLienPartiesMemePartie(TXiPartieDeClasse* ATable, uint32_t ANumeroPartie);
  TypeGenreErreurLienParties Genre() const override {
    return TypeGenreErreurLienParties::MemePartie;
  }
};

// The default links of a part not made: the part, then 0.
class EErreurLienDefautPartie : public EErreurLienParties {
 public:
  TS_CLASSE_EXCEPTION(EErreurLienDefautPartie, EErreurLienParties)
  EErreurLienDefautPartie() = default;
  EErreurLienDefautPartie(TXiPartieDeClasse* ATable, uint32_t ANumeroPartie);
  TypeGenreErreurLienParties Genre() const override {
    return TypeGenreErreurLienParties::LienDefaut;
  }
};

// Groups holding both parts among their components.
class EErreurLienPartiesGroupeCommun : public EErreurLienParties {
 public:
  TS_CLASSE_EXCEPTION(EErreurLienPartiesGroupeCommun, EErreurLienParties)
  EErreurLienPartiesGroupeCommun() = default;
  EErreurLienPartiesGroupeCommun(TXiPartieDeClasse* ATable, uint32_t ANumeroPartie1,
                                 uint32_t ANumeroPartie2, TXiGroupe* ATableGroupe,
                                 std::span<const uint32_t> AGroupes);
  TypeGenreErreurLienParties Genre() const override {
    return TypeGenreErreurLienParties::GroupeCommun;
  }
  TXiGroupe* TableGroupe() const { return FTableGroupe; }
  const std::vector<uint32_t>& GroupesGenants() const { return FGroupesGenants; }

  // Then the groups table's stored name, the count (Integer) and the Idents.
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

 private:
  TXiGroupe* FTableGroupe = nullptr;
  std::vector<uint32_t> FGroupesGenants;
};

// Courses in the way; the message is the subclass's.
class EErreurLienPartiesCours : public EErreurLienParties {
 public:
  TS_CLASSE_EXCEPTION(EErreurLienPartiesCours, EErreurLienParties)
  EErreurLienPartiesCours() = default;
  EErreurLienPartiesCours(TXiPartieDeClasse* ATable, uint32_t ANumeroPartie1,
                          uint32_t ANumeroPartie2, TXiCours* ATableCours,
                          std::span<const uint32_t> ACours, const UString& AMessage);
  TXiCours* TableCours() const { return FTableCours; }
  const std::vector<uint32_t>& CoursGenants() const { return FCoursGenants; }

  // Then the courses table's stored name, the count (Integer) and the Idents.
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

 private:
  TXiCours* FTableCours = nullptr;
  std::vector<uint32_t> FCoursGenants;
};

#define TS_DECLARER_ERREUR_LIEN_PARTIES_COURS(ENom, AGenre)                           \
  class ENom : public EErreurLienPartiesCours {                                       \
   public:                                                                            \
    TS_CLASSE_EXCEPTION(ENom, EErreurLienPartiesCours)                                \
    ENom() = default;                                                                 \
    ENom(TXiPartieDeClasse* ATable, uint32_t ANumeroPartie1, uint32_t ANumeroPartie2, \
         TXiCours* ATableCours, std::span<const uint32_t> ACours);                    \
    TypeGenreErreurLienParties Genre() const override {                               \
      return TypeGenreErreurLienParties::AGenre;                                      \
    }                                                                                 \
  }

TS_DECLARER_ERREUR_LIEN_PARTIES_COURS(EErreurLienPartiesCoursNormauxCommuns, CoursNormauxCommuns);
TS_DECLARER_ERREUR_LIEN_PARTIES_COURS(EErreurLienPartiesCoursNormauxSimultanes,
                                      CoursNormauxSimultanes);
TS_DECLARER_ERREUR_LIEN_PARTIES_COURS(EErreurLienPartiesCoursSubstitutsCommuns,
                                      CoursSubstitutsCommuns);
TS_DECLARER_ERREUR_LIEN_PARTIES_COURS(EErreurLienPartiesCoursSubstitutsSimultanes,
                                      CoursSubstitutsSimultanes);

}  // namespace tessaron
