/*
 * Chooses how a response body is coded for one client and produces the bytes. CompresserStream
 * walks the client's codings in list order and stops at the first one that the manager or a
 * registered compressor can serve. The bytes come from OctetsCodesCmp, which codes an ordinary
 * stream anew but keeps the result with a memoised body, so later responses over the same body
 * reuse it. The memoised stream has its own position over shared bytes, which is why its writing
 * methods raise.
 */
#include "web/CompresseursHttp.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/Ressources.h"
#include "web/Ressources.h"

namespace tessaron {

namespace {

bool ContientCmp(UStringView ATexte, UStringView AMorceau) {
  return ATexte.find(AMorceau) != UStringView::npos;
}

bool EgalSansCasseCmp(UStringView A, UStringView B) {
  return ComparerSelonLocale(A, B, NORM_IGNORECASE) == 0;
}

// Rewinds first, so the result doesn't depend on where the stream stood; the stream is left at its
// end. An empty stream is not read at all.
std::string LireToutCmp(TStream& AFlux) {
  std::string r(static_cast<size_t>(AFlux.GetSize()), '\0');
  AFlux.SetPosition(0);
  if (!r.empty()) AFlux.ReadBuffer(r.data(), static_cast<int64_t>(r.size()));
  return r;
}

void CopierCmp(TStream& AEntree, TMemoryStream& ASortie) {
  const std::string LOctets = LireToutCmp(AEntree);
  if (!LOctets.empty()) ASortie.WriteBuffer(LOctets.data(), static_cast<int64_t>(LOctets.size()));
}

// The coded form of the body: kept with a memoised body, made once per coding.
std::string OctetsCodesCmp(ICompresseurHttp& ACompresseur, TStream& AEntree) {
  // Only a memoised body has a place to keep coded forms; for another stream the coding is made
  // and handed over without being stored.
  auto* LMemoise = dynamic_cast<TFluxCorpsReponseMemoise*>(&AEntree);
  if (LMemoise == nullptr) {
    std::string LOctets = LireToutCmp(AEntree);
    ACompresseur.CompresserOctets(LOctets);
    return LOctets;
  }
  TypeCorpsReponseMemoise& LCorps = LMemoise->Corps();
  const UString LFormat = ACompresseur.NomFormatProduit();
  // The key is the compressor's own format name, not the client's spelling, so "Deflate" and
  // "deflate" share one entry.
  if (auto e = LCorps.FormesCodees.find(LFormat); e != LCorps.FormesCodees.end()) return e->second;
  // Works on a copy, because CompresserOctets replaces its argument and the plain bytes must stay
  // for other codings. If it raises, nothing is stored.
  std::string LOctets = LCorps.Octets;
  ACompresseur.CompresserOctets(LOctets);
  LCorps.FormesCodees.emplace(LFormat, LOctets);
  return LOctets;
}

}  // namespace

int64_t TFluxCorpsReponseMemoise::Read(void* ATampon, int64_t ACompte) {
  // Seek may leave the position past the end, which makes the remainder negative; the clamp turns
  // it into 0. With 10 bytes and the position at 8, a request for 5 gives 2; with the position at
  // 15, it gives 0.
  const int64_t n = std::clamp<int64_t>(GetSize() - FPosition, 0, std::max<int64_t>(ACompte, 0));
  if (n > 0) std::memcpy(ATampon, FCorps->Octets.data() + FPosition, static_cast<size_t>(n));
  FPosition += n;
  return n;
}

int64_t TFluxCorpsReponseMemoise::Write(const void*, int64_t) {
  throw EWriteError(tessaron::Charger(RS_ErreurEcritureFlux));
}

int64_t TFluxCorpsReponseMemoise::Seek(int64_t ADecalage, TypeOrigineFlux AOrigine) {
  const int64_t LBase =
      AOrigine == soBeginning ? 0 : (AOrigine == soCurrent ? FPosition : GetSize());
  // Only a position before the start is refused, and FPosition is then unchanged.
  if (LBase + ADecalage < 0) throw EStreamError(tessaron::Charger(RS_FluxPositionInvalide));
  FPosition = LBase + ADecalage;
  return FPosition;
}

void TFluxCorpsReponseMemoise::SetSize(int64_t) {
  throw EWriteError(tessaron::Charger(RS_ErreurEcritureFlux));
}

bool TCompresseurHttp::NeGereAucunFormatNomme(const TListeFormatsCompressionHttp& AFormats,
                                              UStringView AUserAgent) {
  // Weights are not looked at: if the list holds "deflate" at weight 0 beside "*", deflate still
  // counts as named, so "*" doesn't bring back a coding the client refused.
  for (size_t i = 0; i < AFormats.Count(); ++i)
    if (AFormats[i].Nom() != u"*" && AccepteFormat(AFormats[i].Nom(), AUserAgent)) return false;
  return true;
}

bool TZCompresseurHttp::AccepteFormat(UStringView ANomFormat, UStringView AUserAgent) {
  // The agent is lowered once because the searched fragments are in lower case.
  const UString LAgent = MinusculesLocale(AUserAgent);
  if (ContientCmp(LAgent, u"msie") && ContientCmp(LAgent, u"msie 6.0")) return false;
  if (ContientCmp(LAgent, u"safari") && ContientCmp(LAgent, u"version/4")) return false;
  return EgalSansCasseCmp(ANomFormat, u"deflate") || ANomFormat == u"*";
}

void TZCompresseurHttp::CompresserTexte(std::string& ATexte) {
  // compressBound gives the worst case, and compress then writes the real length back into
  // LTaille, to which the buffer is cut.
  uLongf LTaille = compressBound(static_cast<uLong>(ATexte.size()));
  std::string r(LTaille, '\0');
  if (compress(reinterpret_cast<Bytef*>(r.data()), &LTaille,
               reinterpret_cast<const Bytef*>(ATexte.data()),
               static_cast<uLong>(ATexte.size())) != Z_OK)
    throw Exception(Charger(RS_ErreurCompression));
  r.resize(LTaille);
  ATexte = std::move(r);
}

void TZCompresseurHttp::CompresserOctets(std::string& AOctets) {
  z_stream z{};
  if (deflateInit2(&z, 1, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
    throw Exception(Charger(RS_ErreurCompression));
  // The bound is asked after deflateInit2, since it depends on the stream's parameters. With that
  // much room, a single Z_FINISH call can end the stream.
  std::string r(deflateBound(&z, static_cast<uLong>(AOctets.size())), '\0');
  z.next_in = reinterpret_cast<Bytef*>(AOctets.data());
  z.avail_in = static_cast<uInt>(AOctets.size());
  z.next_out = reinterpret_cast<Bytef*>(r.data());
  z.avail_out = static_cast<uInt>(r.size());
  const int LResultat = deflate(&z, Z_FINISH);
  const size_t LProduit = r.size() - z.avail_out;
  // The zlib state is freed before the result is tested, so the raising path releases it too.
  // AOctets is replaced only on success.
  deflateEnd(&z);
  if (LResultat != Z_STREAM_END) throw Exception(Charger(RS_ErreurCompression));
  r.resize(LProduit);
  AOctets = std::move(r);
}

bool TGestionnaireCompresseursHttp::CompresserStream(TStream& AStreamIn,
                                                     std::unique_ptr<TMemoryStream>& AStreamOut,
                                                     bool& ACompresse, UString& ANomFormat,
                                                     IConnexionHttp& AConnexion) {
  AStreamOut = std::make_unique<TMemoryStream>();
  ACompresse = false;
  ANomFormat.clear();
  // An empty body is acceptable whatever the client lists: the output is an empty stream with no
  // format name.
  if (AStreamIn.GetSize() == 0) return true;
  const std::unique_ptr<TListeFormatsCompressionHttp> LFormats = AConnexion.GetFormatsCompression();
  const UString LAgent = AConnexion.GetUserAgent();
  // True even when identity is listed with weight 0; "*" then no longer allows the unchanged body
  // further down.
  const bool LIdentiteNommee = LFormats->Contient(u"identity");
  for (size_t i = 0; i < LFormats->Count(); ++i) {
    const TFormatCompressionHttp& f = (*LFormats)[i];
    if (!(f.Poids() > 0)) continue;
    if (EgalSansCasseCmp(f.Nom(), u"identity")) {
      CopierCmp(AStreamIn, *AStreamOut);
      return true;
    }
    const bool LEtoile = f.Nom() == u"*";
    for (const IPtr<ICompresseurHttp>& c : FCompresseurs) {
      // When inactive, no compressor is used: for "deflate, identity" the first entry finds
      // nothing and the second copies the body.
      const bool LCompresser = FActif && (LEtoile ? c->NeGereAucunFormatNomme(*LFormats, LAgent)
                                                  : c->AccepteFormat(f.Nom(), LAgent));
      if (LCompresser) {
        const std::string LOctets = OctetsCodesCmp(*c, AStreamIn);
        if (!LOctets.empty())
          AStreamOut->WriteBuffer(LOctets.data(), static_cast<int64_t>(LOctets.size()));
        ACompresse = true;
        // A named coding is reported as the client wrote it; "*" is no coding name, so the
        // compressor's own is given.
        ANomFormat = LEtoile ? c->NomFormatProduit() : f.Nom();
        return true;
      }
      if (LEtoile && !LIdentiteNommee) {
        CopierCmp(AStreamIn, *AStreamOut);
        return true;
      }
    }
  }
  return false;
}

}  // namespace tessaron
