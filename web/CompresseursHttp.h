// Response compression: the compressors a server registers (ICompresseurHttp;
// TZCompresseurHttp produces raw DEFLATE with zlib and is refused to two old
// browsers) and TGestionnaireCompresseursHttp, which picks a coding in the
// client's Accept-Encoding order and produces the body, compressed or
// unchanged, or reports that none is acceptable (406). Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "web/ConnexionHttp.h"
#include "web/FormatsCompressionHttp.h"

namespace tessaron {

struct ICompresseurHttp : public virtual IInterface {
  TS_INTERFACE(ICompresseurHttp, "{3D0E8B6C-51A2-4F7E-9C3B-7A14E2D5F861}");
  // Whether the compressor produces the coding for that client.
  virtual bool AccepteFormat(UStringView ANomFormat, UStringView AUserAgent) = 0;
  // True when no coding of the list but "*" is accepted for that client.
  virtual bool NeGereAucunFormatNomme(const TListeFormatsCompressionHttp& AFormats,
                                      UStringView AUserAgent) = 0;
  virtual void CompresserTexte(std::string& ATexte) = 0;
  // Raises "Erreur de compression." when the coding fails.
  virtual void CompresserOctets(std::string& AOctets) = 0;
  // The coding the compressor produces ("deflate").
  virtual UString NomFormatProduit() = 0;
};

class TCompresseurHttp : public TObjetInterfacable, public virtual ICompresseurHttp {
 public:
  TS_CLASSE(TCompresseurHttp, TObjetInterfacable)
  TS_INTERFACES(ICompresseurHttp)
  TCompresseurHttp() : TObjetInterfacable(true) {}
  bool AccepteFormat(UStringView, UStringView) override { return false; }
  bool NeGereAucunFormatNomme(const TListeFormatsCompressionHttp& AFormats,
                              UStringView AUserAgent) override;
};

// Raw DEFLATE (RFC 1951): level 1, window bits -15, memory level 9, one
// deflate call over a buffer of zlib's bound.
class TZCompresseurHttp : public TCompresseurHttp {
 public:
  TS_CLASSE(TZCompresseurHttp, TCompresseurHttp)
  // Refused to a user agent holding "msie" and "msie 6.0", or "safari" and
  // "version/4"; else "deflate" (without case) or exactly "*".
  bool AccepteFormat(UStringView ANomFormat, UStringView AUserAgent) override;
  // The zlib format at the default level (no part of the server calls it).
  void CompresserTexte(std::string& ATexte) override;
  void CompresserOctets(std::string& AOctets) override;
  UString NomFormatProduit() override { return u"deflate"; }
};

// A response body served again and again (a grouped script): its bytes and
// the coded forms made of them, shared by every response that serves it, so
// that each coding is produced once per content. Main thread only.
struct TypeCorpsReponseMemoise {
  std::string Octets;
  std::map<UString, std::string> FormesCodees;  // coding produced -> bytes
};

// A read-only stream over a memoised body; the compressors' manager reuses
// its coded forms.
class TFluxCorpsReponseMemoise : public TStream {
 public:
  explicit TFluxCorpsReponseMemoise(std::shared_ptr<TypeCorpsReponseMemoise> ACorps)
      : FCorps(std::move(ACorps)) {}
  int64_t Read(void* ATampon, int64_t ACompte) override;
  // Raises EStreamError: the body is shared.
  int64_t Write(const void* ATampon, int64_t ACompte) override;
  int64_t Seek(int64_t ADecalage, TypeOrigineFlux AOrigine) override;
  int64_t GetSize() override { return static_cast<int64_t>(FCorps->Octets.size()); }
  void SetSize(int64_t ATaille) override;
  TypeCorpsReponseMemoise& Corps() const { return *FCorps; }

 private:
  std::shared_ptr<TypeCorpsReponseMemoise> FCorps;
  int64_t FPosition = 0;
};

class TGestionnaireCompresseursHttp {
 public:
  void AjouterCompresseur(IPtr<ICompresseurHttp> ACompresseur) {
    FCompresseurs.push_back(std::move(ACompresseur));
  }
  void Vider() { FCompresseurs.clear(); }
  bool Actif() const { return FActif; }
  void SetActif(bool AValeur) { FActif = AValeur; }

  // Produces the body from AStreamIn (read whole from its start) into a new
  // memory stream: compressed with the first compressor that takes the
  // client's preferred coding, or unchanged for "identity". False when no
  // coding of weight above 0 can be produced (the 406 case). Raises what the
  // compressor raises.
  bool CompresserStream(TStream& AStreamIn, std::unique_ptr<TMemoryStream>& AStreamOut,
                        bool& ACompresse, UString& ANomFormat, IConnexionHttp& AConnexion);

 private:
  std::vector<IPtr<ICompresseurHttp>> FCompresseurs;
  bool FActif = false;
};

}  // namespace tessaron
