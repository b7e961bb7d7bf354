// The script tokenizer of the minifier: a small, forgiving lexer for the web
// console's scripts (and style sheets) that never rejects its input. It cuts
// a text into identifiers, numbers, strings, comments, regular-expression
// literals, one-character symbols and a fixed set of two- and
// three-character operators, and keeps with each token the whitespace met
// before it (PreToken) and whether a line break came before it
// (NbPreLignes). A regular expression is seen only after the symbol "=" or
// "(" and escapes in strings are approximate: a script that this misreads is
// declared to be served as it is. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Encodage.h"
#include "web/CvStringList.h"

namespace tessaron {

class TStream;
class TParseurCodeJs;

enum class TypeGenreTokenJs : uint8_t {
  FIN,  // no more token
  IDENT,
  NOMBRE,
  CHAINE,
  COMMENTAIRE,
  SYMBOLE,
  OPERATEURMUL,  // an operator of two or three characters
  EXPREG,        // regular-expression literal
  VIDE           // empty token carrying only whitespace and line breaks
};

// The cursor of a tokenizer: line from 0, column from 1.
class TContexteParseurJs {
 public:
  virtual ~TContexteParseurJs() = default;
  virtual void Copier(TContexteParseurJs& ADestination) const { ADestination = *this; }

  UString FNomFichier;
  UString FToken;
  UString FChaineCherchee;
  TypeGenreTokenJs FGenreToken = TypeGenreTokenJs::FIN;
  int32_t FLigne = 0;
  int32_t FColonne = 1;
};

// The lines of the tokenized text. Any change of the lines tells the parser
// to reload its current line.
class TSmartBufferJs : public TCvStringList {
 public:
  explicit TSmartBufferJs(TParseurCodeJs* AParseur) : FParseur(AParseur) {}
  // Reads the first bytes for a byte-order mark (code page 1252 without
  // one), then the whole stream from its position in that encoding.
  void LoadFromStream(TStream& AFlux);
  // The file's bytes as LoadFromStream reads them; raises the stream error
  // when it cannot be opened.
  void LoadFromFile(const UString& AFichier);

  bool FModifie = false;
  std::optional<TEncodage> FEncodageOrigine;

 protected:
  void Modifie() override;

 private:
  TParseurCodeJs* FParseur;
};

class TParseurCodeJs {
 public:
  TParseurCodeJs();
  virtual ~TParseurCodeJs();
  TParseurCodeJs(const TParseurCodeJs&) = delete;
  TParseurCodeJs& operator=(const TParseurCodeJs&) = delete;

  // Loads the text from AFlux when given, else from the file ANomFichier
  // (raises the stream error when missing); the cursor at line 0, column 1.
  void SetFichier(const UString& ANomFichier, TStream* AFlux = nullptr);
  // The text AChaine under the file name "ENCHAINE".
  void SetChaine(UStringView AChaine);
  // Cursor to the start and Avancer; false without a buffer.
  bool AllerAuDebut();
  // Reads the next token into the context; false when none was read (FIN).
  bool Avancer();
  // The current token is the first thing on its line.
  bool EstPremierDeLigne() const;

  // A new empty context, owned by the caller.
  std::unique_ptr<TContexteParseurJs> ContexteCourant() const;
  void SauverContexte(TContexteParseurJs& AContexte) const;
  // Loads AContexte's file when it is not the current one, then takes its
  // cursor and token.
  void RestaurerContexte(const TContexteParseurJs& AContexte);
  std::optional<TEncodage> EncodageOrigine() const;

  const UString& NomFichier() const { return FContexte->FNomFichier; }
  void SetNomFichier(const UString& ANomFichier) { SetFichier(ANomFichier); }
  int32_t LigneCourante() const { return FContexte->FLigne; }
  int32_t ColonneCourante() const { return FContexte->FColonne; }
  TSmartBufferJs* Buffer() const { return FBuffer.get(); }
  const UString& Token() const { return FContexte->FToken; }
  TypeGenreTokenJs GenreToken() const { return FContexte->FGenreToken; }
  const UString& PreToken() const { return FPreToken; }
  int32_t NbPreLignes() const { return FNbPreLignes; }

  bool Option_CaseSensitive = false;

 private:
  friend class TSmartBufferJs;
  bool ChargerLigne();
  void PreparerBuffer();

  UString FBufferLigne;
  int32_t FLastLigne = -1;
  int32_t FBufferCount = 0;
  int32_t FLengthBufferLigne = 0;
  std::unique_ptr<TSmartBufferJs> FBuffer;
  std::unique_ptr<TContexteParseurJs> FContexte;
  UString FPreToken;
  int32_t FNbPreLignes = 0;
};

}  // namespace tessaron
