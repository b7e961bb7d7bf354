// Whole texts in streams: read with the encoding found from a byte order mark
// (or a default), written with the encoding's mark. The file, memory and
// resource streams below offer them as methods; the module-level forms work
// on any stream. Also XML escaping, entity decoding and line-break
// normalisation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/noyau/Encodage.h"
#include "foundation/noyau/EntiteSgml.h"
#include "foundation/noyau/Flux.h"

namespace tessaron {

// The whole stream from position 0 decoded as text: UTF-8 (EF BB BF), UTF-16
// LE (FF FE) or BE (FE FF) when the stream starts with that mark, else
// AEncodageParDefaut. AEncodageEffectif receives the encoding used.
UString LireTexteFlux(TStream& AFlux, TEncodage AEncodageParDefaut);
UString LireTexteFluxAvecEncodage(TStream& AFlux, TEncodage AEncodageParDefaut,
                                  TEncodage& AEncodageEffectif);
// Empties the stream, then writes the mark of AEncodage (when it has one) and
// the encoded text; nothing at all for an empty text. Returns the byte count.
int64_t EcrireTexteFlux(TStream& AFlux, UStringView AContenu, TEncodage AEncodage);

class TFichierTexte : public TFileStream {
 public:
  using TFileStream::TFileStream;
  // Reads the whole content; returns the size of the stream in bytes.
  int64_t LireContenu(UString& AContenu, TEncodage AEncodageParDefaut);
  int64_t LireContenu(UString& AContenu, TEncodage AEncodageParDefaut,
                      TEncodage& AEncodageEffectif);
  int64_t EcrireContenu(UStringView AContenu, TEncodage AEncodage);
};

class TFluxMemoireTexte : public TMemoryStream {
 public:
  using TMemoryStream::TMemoryStream;
  int64_t LireContenu(UString& AContenu, TEncodage AEncodageParDefaut);
  int64_t LireContenu(UString& AContenu, TEncodage AEncodageParDefaut,
                      TEncodage& AEncodageEffectif);
  int64_t EcrireContenu(UStringView AContenu, TEncodage AEncodage);
};

// A read-only stream over a block of data that the program holds for its
// whole life (an embedded resource). Writing raises EStreamError.
class TRessourceTexte : public TStream {
 public:
  TRessourceTexte(const void* AOctets, size_t ATaille);
  int64_t Read(void* ATampon, int64_t ACompte) override;
  int64_t Write(const void* ATampon, int64_t ACompte) override;
  int64_t Seek(int64_t ADecalage, TypeOrigineFlux AOrigine) override;
  int64_t GetSize() override { return static_cast<int64_t>(FTaille); }
  void SetSize(int64_t ATaille) override;

  int64_t LireContenu(UString& AContenu, TEncodage AEncodageParDefaut);
  int64_t LireContenu(UString& AContenu, TEncodage AEncodageParDefaut,
                      TEncodage& AEncodageEffectif);

 private:
  const uint8_t* FOctets;
  size_t FTaille;
  int64_t FPosition = 0;
};

// "&" -> "&amp;", "<" -> "&lt;", ">" -> "&gt;", and with AAvecGuillemets the
// double quote -> "&quot;". The apostrophe stays.
UString EchapperTexteXml(UStringView ATexte, bool AAvecGuillemets);

// Named entities (by ATable) and decimal or "&#x" hexadecimal numeric
// entities become their characters. With AGarderAscii the entities of codes
// below 128 are kept, written by their names when the table has one. Raises
// EConvertError as TEntitesSgml::RemplacerNomsEntitesParCodes.
UString RemplacerEntitesParCaracteres(UStringView AChaine, const TEntitesSgml& ATable,
                                      bool AGarderAscii);

// Every lone CR and lone LF becomes CR LF; CR LF pairs stay.
UString NormaliserFinsDeLigne(UStringView ATexte);

}  // namespace tessaron
