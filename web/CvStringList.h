// TCvStringList: a list of text lines with line and column operations, lines
// counted from 0 and columns from 1, line breaks not counted as characters.
// The script tokenizer keeps its text in one (TSmartBufferJs); the minifier
// and the web file catalogue read and write through it. Texts split at CR LF,
// a lone LF or a lone CR; a final line break makes no empty last line, as
// the platform's string list reads them.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

class TStream;

class TCvStringList {
 public:
  TCvStringList() = default;
  virtual ~TCvStringList() = default;
  TCvStringList(const TCvStringList&) = delete;
  TCvStringList& operator=(const TCvStringList&) = delete;

  int32_t Count() const { return static_cast<int32_t>(FLignes.size()); }
  const UString& operator[](int32_t AIndex) const { return FLignes[static_cast<size_t>(AIndex)]; }
  const std::vector<UString>& Lignes() const { return FLignes; }
  void Add(UString ALigne);
  void Clear();

  // Deletes from (ALigneDebut, AColonneDebut) up to, not including,
  // (ALigneFin, AColonneFin): lines in between go, the tail of the last line
  // joins the first. An end line past the last line deletes to the end of
  // the text. Returns the number of characters removed.
  int32_t SupprimerSection(int32_t ALigneDebut, int32_t AColonneDebut, int32_t ALigneFin,
                           int32_t AColonneFin);
  // Characters between two positions; negative when the end comes first.
  int32_t DistanceEntrePositions(int32_t ALigneDebut, int32_t AColonneDebut, int32_t ALigneFin,
                                 int32_t AColonneFin) const;
  // Moves a position by ADelta characters across lines, stopping at line 0
  // column 1 and at the last character of the last line; returns the delta
  // applied. A position whose line is past the last line is only put just
  // after the end of the last line, and ADelta is returned unchanged.
  int32_t DeplacerPosition(int32_t& ALigne, int32_t& AColonne, int32_t ADelta) const;

  // The lines joined with CR LF, without a final CR LF.
  UString SaveToString() const;
  // Replaces the lines by the text split at its line breaks.
  void LoadFromString(UStringView AChaine);
  // The text in UTF-8 with its byte-order mark, each line ended by CR LF.
  // Raises the stream error when the file cannot be created.
  void SaveToFile(const UString& AFichier) const;
  // When the file exists, tries to delete it up to 50 times, waiting 100 ms
  // between tries (SupprimerFichier, Attendre); saves when it is absent or was deleted.
  // Returns whether it saved.
  bool SauverEnFichierUTF8(const UString& AFichier);

 protected:
  // Called after every change of the lines.
  virtual void Modifie() {}
  // The pause between two deletion attempts, and one attempt.
  virtual void Attendre(int32_t AMillisecondes);
  virtual bool SupprimerFichier(const UString& AFichier);
  void RemplacerLignes(std::vector<UString> ALignes);

 private:
  // Offset of a position in the text without line breaks (lines clamped).
  int64_t Decalage(int32_t ALigne, int32_t AColonne) const;

  std::vector<UString> FLignes;
};

// The text split at CR LF, lone LF and lone CR; no last empty line for a
// final break.
std::vector<UString> DecouperLignes(UStringView AChaine);

}  // namespace tessaron
