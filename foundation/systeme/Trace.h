// TCustomTraceur: the structured tracer. It writes numbered, dated and
// indented lines into a stream (a trace file opened for appending, or memory)
// and returns each composed line to its caller. The translation machinery
// and the production of base streams take one as an optional argument.
// TTraceurTexte is the console's text tracer, which indents paragraphs.
//
// Lines are written in UTF-8, the byte-order mark in front of the first line
// of an empty stream. Values of secrets (passwords, keys, tokens) named in a
// line ("MotDePasse=...") or in an attribute are masked, whatever is traced.
// A tracer is used by one thread at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Format.h"

namespace tessaron {

class TStream;

class TCustomTraceur {
 public:
  // Called after each line written, with the line as composed (CR LF included).
  using TTraceChangeEvent = std::function<void(TCustomTraceur* ASender, const UString& AChaine)>;

  // With a name: the file, opened for appending (created when absent) and
  // locked against other writers for the tracer's life; when it cannot be
  // opened or locked, when it is not a regular file (a named pipe, a
  // device), and without a name, the tracer writes into memory.
  explicit TCustomTraceur(const UString& ANomFichier = UString());
  virtual ~TCustomTraceur();
  TCustomTraceur(const TCustomTraceur&) = delete;
  TCustomTraceur& operator=(const TCustomTraceur&) = delete;

  // Traces ANomParagraphe; the type is not used here.
  virtual UString TracerDebutParagraphe(const UString& ATypeParagraphe,
                                        const UString& ANomParagraphe);
  // Composes and writes one line; returns it (empty when nothing is traced:
  // tracer off or empty text). Write errors of the stream propagate.
  virtual UString TracerChaine(const UString& AChaine);
  // Formats (Format's rules, EConvertError on a mismatch) and traces.
  virtual UString TracerChaine(UStringView AChaine, std::initializer_list<TArgFormat> Args);
  // Writes nothing here; returns the empty string.
  virtual UString TracerFinParagraphe(const UString& ATypeParagraphe);
  // Traces the name, " = " and the value (masked when the name is a secret's).
  virtual UString TracerAttribut(const UString& ANomAttribut, const UString& AValeur);

  // Empties the output: a memory stream is cleared, a file stream cut to 0.
  void Effacer();

  bool Actif() const { return FActif; }
  void SetActif(bool AValeur) { FActif = AValeur; }
  int32_t Indentation() const { return FIndentation; }
  // A negative value stores 0.
  void SetIndentation(int32_t AValeur) { FIndentation = AValeur < 0 ? 0 : AValeur; }
  int32_t TailleIndent() const { return FTailleIndent; }
  // Stores the value clamped to 1..8.
  void SetTailleIndent(int32_t AValeur) {
    FTailleIndent = AValeur < 1 ? 1 : (AValeur > 8 ? 8 : AValeur);
  }
  // The output stream (owned by the tracer; may be nil).
  TStream* Stream() const { return FStream.get(); }
  void SetStream(std::unique_ptr<TStream> AStream);
  int32_t LigneCourante() const { return FLigneCourante; }
  bool AvecNumerosDeLigne() const { return FAvecNumerosDeLigne; }
  void SetAvecNumerosDeLigne(bool AValeur) { FAvecNumerosDeLigne = AValeur; }
  bool AvecDateEtHeure() const { return FAvecDateEtHeure; }
  void SetAvecDateEtHeure(bool AValeur) { FAvecDateEtHeure = AValeur; }
  const TTraceChangeEvent& OnTraceChangeEvent() const { return FOnTraceChangeEvent; }
  void SetOnTraceChangeEvent(TTraceChangeEvent AEvenement) {
    FOnTraceChangeEvent = std::move(AEvenement);
  }

 private:
  bool FActif = true;
  int32_t FIndentation = 0;
  int32_t FTailleIndent = 2;
  std::unique_ptr<TStream> FStream;
  int32_t FLigneCourante = 0;
  bool FAvecNumerosDeLigne = false;
  bool FAvecDateEtHeure = false;
  TTraceChangeEvent FOnTraceChangeEvent;
};

// The console's text tracer: a paragraph raises the indentation by one level
// after its opening line and lowers it before its end.
class TTraceurTexte : public TCustomTraceur {
 public:
  using TCustomTraceur::TCustomTraceur;
  UString TracerDebutParagraphe(const UString& ATypeParagraphe,
                                const UString& ANomParagraphe) override;
  UString TracerFinParagraphe(const UString& ATypeParagraphe) override;
};

}  // namespace tessaron
