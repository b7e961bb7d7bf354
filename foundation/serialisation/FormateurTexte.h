// Text formatters: every value of the formatter contract written as one token
// of text. TFormateurTexte puts each token on its own line, indented by element
// depth, so that an object written for a trace (SerialiserPourTrace) reads as
// an indented outline; TCacheFormateurFichierTexte keeps one such formatter
// open on a file and moves to another file when the name changes (journals
// writing day files).
//
// Reading parses a token given by LireJeton; the formatters of this unit give
// none (an empty token, count 0): text is written here, never read back.
#pragma once

#include <cstdint>

#include "foundation/serialisation/Serialisation.h"

namespace tessaron {

// Texts of values as the text formatters write them.
// "yyyy-mm-ddThh:nn:ss"; raises EConvertError for a date outside years 1 to 9999.
UString DateHeureVersTexte(TDateTime AValeur);

class TCustomFormateurTexte : public TCustomFormateur {
 public:
  TS_CLASSE(TCustomFormateurTexte, TCustomFormateur)
  // AEntete is put in front of the first token written to an empty stream.
  TCustomFormateurTexte(TypeEncodage AEncodage, UString AEntete, bool APossedeFlux, TStream* AFlux);

  // Writes the token encoded with the formatter's encoding, preceded by the
  // header when the stream's position is 0; the bytes written, or -1 after a
  // short write when strict mode is off (EWriteError when it is on).
  virtual int32_t EcrireJeton(const UString& AJeton);
  // The next token: none here (empty, count 0).
  virtual int32_t LireJeton(UString& AJeton);

  int32_t EcrireBooleen(bool AValeur) override;
  int32_t LireBooleen(bool& AValeur) override;
  int32_t EcrireCaractere(char16_t AValeur) override;
  int32_t LireCaractere(char16_t& AValeur) override;
  int32_t EcrireShortInt(int8_t AValeur) override;
  int32_t LireShortInt(int8_t& AValeur) override;
  int32_t EcrireSmallInt(int16_t AValeur) override;
  int32_t LireSmallInt(int16_t& AValeur) override;
  int32_t EcrireLongInt(int32_t AValeur) override;
  int32_t LireLongInt(int32_t& AValeur) override;
  int32_t EcrireInt64(int64_t AValeur) override;
  int32_t LireInt64(int64_t& AValeur) override;
  int32_t EcrireByte(uint8_t AValeur) override;
  int32_t LireByte(uint8_t& AValeur) override;
  int32_t EcrireWord(uint16_t AValeur) override;
  int32_t LireWord(uint16_t& AValeur) override;
  int32_t EcrireLongWord(uint32_t AValeur) override;
  int32_t LireLongWord(uint32_t& AValeur) override;
  int32_t EcrireSingle(float AValeur) override;
  int32_t LireSingle(float& AValeur) override;
  int32_t EcrireDouble(double AValeur) override;
  int32_t LireDouble(double& AValeur) override;
  int32_t EcrireExtended(Extended AValeur) override;
  int32_t LireExtended(Extended& AValeur) override;
  int32_t EcrireDateHeure(TDateTime AValeur) override;
  int32_t LireDateHeure(TDateTime& AValeur) override;
  int32_t EcrireString(const UString& AValeur) override;
  int32_t LireString(UString& AValeur) override;
  int32_t EcrireGuid(const TGUID& AValeur) override;
  int32_t LireGuid(TGUID& AValeur) override;
  // Enumerations by their value's name (an ordinal outside the type raises
  // ERangeError whatever strict mode says); sets as "[A,B]"; other kinds as
  // TCustomFormateur writes them.
  int32_t EcrireValeur(const void* AAdresse, const TInfoType* AType) override;
  int32_t LireValeur(void* AAdresse, const TInfoType* AType) override;

  int32_t DebutElementEcriture(const UString&) override { return 0; }
  int32_t DebutElementLecture(const UString&) override { return 0; }
  int32_t FinElementEcriture() override { return 0; }
  int32_t FinElementLecture() override { return 0; }

 protected:
  UString FEntete;

 private:
  int32_t LireEntier(int64_t& AValeur, int64_t AMin, int64_t AMax);
  std::string FTampon;
};

// One token a line (CR LF), indented by one unit per open element.
class TFormateurTexte : public TCustomFormateurTexte {
 public:
  TS_CLASSE(TFormateurTexte, TCustomFormateurTexte)
  TFormateurTexte(TypeEncodage AEncodage, UString AIndentation, UString AEntete, bool APossedeFlux,
                  TStream* AFlux);

  // Indentation + token + CR LF (the header, when due, before the indentation).
  int32_t EcrireJeton(const UString& AJeton) override;
  // The element's name as a line, then one more unit of indentation.
  int32_t DebutElementEcriture(const UString& ANom) override;
  int32_t DebutElementLecture(const UString& ANom) override;
  int32_t FinElementEcriture() override;
  int32_t FinElementLecture() override;

 private:
  void Desindenter();
  UString FUnite;
  UString FIndentation;
};

// Keeps one text formatter open on a file (UTF-8, two blanks of indentation,
// the header written once at the top of a new or empty file).
class TCacheFormateurFichierTexte {
 public:
  explicit TCacheFormateurFichierTexte(UString AEntete);
  ~TCacheFormateurFichierTexte();
  TCacheFormateurFichierTexte(const TCacheFormateurFichierTexte&) = delete;
  TCacheFormateurFichierTexte& operator=(const TCacheFormateurFichierTexte&) = delete;

  // The formatter of the file AFileName, appending at its end: the one already
  // open when the name is the same (exact comparison), else the previous file
  // is closed and this one created when absent, then opened for writing with
  // writes denied to others. The cache owns the formatter: callers borrow it.
  // Raises EStreamError when the file cannot be opened.
  IFormatter* GetFormateur(const UString& AFileName);

 private:
  UString FEntete;
  UString FNomFichier;
  IPtr<TFormateurTexte> FFormateur;
};

}  // namespace tessaron
