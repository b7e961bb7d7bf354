/*
 * Turns service calls into length-prefixed messages and back, for both ends of a link between
 * processes. On the calling side, InvoquerADistance builds the request, passes it to
 * EnvoyerEtAttendre and unpacks the reply. On the serving side, TraiterRequete checks a request,
 * runs it through the inherited Invoquer and answers in the same buffer. The in-place code and the
 * public encoding and decoding functions share one layout, so an offset or size changed in one
 * must be changed in the other. Working buffers are exchanged with the interlocutor's reserve.
 */
#include "invocation/InterlocuteurDistant.h"

#include <array>
#include <cstring>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/serialisation/Resultat.h"
#include "invocation/FormateurInvocation.h"
#include "invocation/Ressources.h"

namespace tessaron {

namespace {

// Lowest byte first, whatever the machine's own order: 300 (0x12C) is stored as 2C 01 00 00. The
// four bytes must already exist, since the buffer is indexed and not grown.
void EcrireMot(TypeOctets& AOctets, size_t APosition, uint32_t AValeur) {
  for (int k = 0; k < 4; ++k)
    AOctets[APosition + static_cast<size_t>(k)] = static_cast<uint8_t>(AValeur >> (8 * k));
}

uint32_t LireMot(const TypeOctets& AOctets, size_t APosition) {
  uint32_t r = 0;
  // Widening to uint32_t before the shift keeps a top byte of 128 or more out of the sign bit of
  // an int.
  for (int k = 0; k < 4; ++k)
    r |= static_cast<uint32_t>(AOctets[APosition + static_cast<size_t>(k)]) << (8 * k);
  return r;
}

TGUID LireGuid(const TypeOctets& AOctets, size_t APosition) {
  return TGUID::DepuisOctets(AOctets.data() + APosition);
}

void EcrireGuid(TypeOctets& AOctets, size_t APosition, const TGUID& AGuid) {
  const auto LOctets = AGuid.Octets();
  std::memcpy(AOctets.data() + APosition, LOctets.data(), 16);
}

// Lengths travel on 32 bits. A larger buffer raises AErreur's text, because a length cut to its
// low 32 bits would no longer match the bytes sent.
uint32_t Longueur32(size_t ATaille, const TChaineRessource& AErreur) {
  if (ATaille > UINT32_MAX) throw EInvalidOperation(Charger(AErreur));
  return static_cast<uint32_t>(ATaille);
}

// EncoderRequete in the parameters' own buffer: the header goes in front of
// them and the annexes after.
void EncoderRequeteSurPlace(const TGUID& AIdentifiantListe, const TGUID& AGuidService,
                            int32_t AIndiceMethode, TypeOctets& AParametres,
                            const TypeOctets& AAnnexes) {
  // Both lengths are taken before the header is inserted; afterwards AParametres.size() would
  // count its 44 bytes too.
  const uint32_t P = Longueur32(AParametres.size(), RS_RequeteFormatIncorrect);
  const uint32_t A = Longueur32(AAnnexes.size(), RS_RequeteFormatIncorrect);
  // Room for the final size, so that neither insertion reallocates. With 10 parameter bytes and 6
  // annex bytes the request takes 60: header 0 to 43, parameters 44 to 53, annexes 54 to 59.
  AParametres.reserve(KTailleEnTeteRequete + P + static_cast<size_t>(A));
  AParametres.insert(AParametres.begin(), KTailleEnTeteRequete, 0);
  EcrireGuid(AParametres, 0, AIdentifiantListe);
  EcrireGuid(AParametres, 16, AGuidService);
  EcrireMot(AParametres, 32, static_cast<uint32_t>(AIndiceMethode));
  EcrireMot(AParametres, 36, P);
  EcrireMot(AParametres, 40, A);
  AParametres.insert(AParametres.end(), AAnnexes.begin(), AAnnexes.end());
}

// EncoderReponse into AReponse, whose capacity is kept.
void EncoderReponseDans(uint8_t AGenre, const TypeOctets& AContenu, TypeOctets& AReponse) {
  const uint32_t L = Longueur32(AContenu.size(), RS_ReponseFormatIncorrect);
  // Drops the old contents and zeroes the whole header; bytes 5 to 7 are not written again and
  // must stay zero.
  AReponse.assign(KTailleEnTeteReponse, 0);
  EcrireMot(AReponse, 0, L);
  AReponse[4] = AGenre;
  AReponse.insert(AReponse.end(), AContenu.begin(), AContenu.end());
}

}  // namespace

TypeOctets EncoderRequete(const TGUID& AIdentifiantListe, const TGUID& AGuidService,
                          int32_t AIndiceMethode, const TypeOctets& AParametres,
                          const TypeOctets& AAnnexes) {
  const uint32_t P = Longueur32(AParametres.size(), RS_RequeteFormatIncorrect);
  const uint32_t A = Longueur32(AAnnexes.size(), RS_RequeteFormatIncorrect);
  TypeOctets r(KTailleEnTeteRequete);
  r.reserve(KTailleEnTeteRequete + P + static_cast<size_t>(A));
  EcrireGuid(r, 0, AIdentifiantListe);
  EcrireGuid(r, 16, AGuidService);
  EcrireMot(r, 32, static_cast<uint32_t>(AIndiceMethode));
  EcrireMot(r, 36, P);
  EcrireMot(r, 40, A);
  r.insert(r.end(), AParametres.begin(), AParametres.end());
  r.insert(r.end(), AAnnexes.begin(), AAnnexes.end());
  return r;
}

TypeRequeteDistante DecoderRequete(const TypeOctets& ARequete) {
  if (ARequete.size() < KTailleEnTeteRequete) throw Exception(Charger(RS_RequeteFormatIncorrect));
  // Widened to 64 bits so that the sum below cannot wrap. On 32 bits, P = 0xFFFFFFFF with A = 1
  // would add up to 44 and let a bare header pass.
  const uint64_t P = LireMot(ARequete, 36);
  const uint64_t A = LireMot(ARequete, 40);
  if (static_cast<uint64_t>(ARequete.size()) != KTailleEnTeteRequete + P + A)
    throw Exception(Charger(RS_RequeteFormatIncorrect));
  TypeRequeteDistante r;
  r.IdentifiantListe = LireGuid(ARequete, 0);
  r.GuidService = LireGuid(ARequete, 16);
  r.IndiceMethode = static_cast<int32_t>(LireMot(ARequete, 32));
  // The length check makes these ranges valid: the parameters end at 44 + P and the rest, exactly
  // A bytes, is the annexes.
  const auto LDebut = ARequete.begin() + static_cast<std::ptrdiff_t>(KTailleEnTeteRequete);
  r.Parametres.assign(LDebut, LDebut + static_cast<std::ptrdiff_t>(P));
  r.Annexes.assign(LDebut + static_cast<std::ptrdiff_t>(P), ARequete.end());
  return r;
}

TypeOctets EncoderReponse(uint8_t AGenre, const TypeOctets& AContenu) {
  TypeOctets r(KTailleEnTeteReponse, 0);
  r.reserve(KTailleEnTeteReponse + AContenu.size());
  EcrireMot(r, 0, Longueur32(AContenu.size(), RS_ReponseFormatIncorrect));
  r[4] = AGenre;
  r.insert(r.end(), AContenu.begin(), AContenu.end());
  return r;
}

// ---------------------------------------------------------------------------

void TInterlocuteurDistant::InvoquerADistance(const TGUID& AIdentifiantListe,
                                              const TGUID& AGuidService, TypeOctets& AReponse,
                                              bool AAsynchrone, uint32_t AAutorisationsSpeciales,
                                              TypeOctets&& ADonneesAnnexes,
                                              TypeOctets&& AParametres, int32_t AIndiceMethode) {
  // The request is written in the parameters' buffer; the buffers left over
  // go back to the reserve.
  TReserveOctets& LReserve = ReserveOctets();
  TypeOctets LRequete = std::move(AParametres);
  EncoderRequeteSurPlace(AIdentifiantListe, AGuidService, AIndiceMethode, LRequete,
                         ADonneesAnnexes);
  // The annexes have been copied into the request, so their buffer is free before the call is
  // sent.
  LReserve.Rendre(std::move(ADonneesAnnexes));
  TypeOctets LReponse;
  EnvoyerEtAttendre(std::move(LRequete), AAutorisationsSpeciales, LReponse, AAsynchrone);
  LReserve.Rendre(std::move(LRequete));
  // Emptied before the reply is examined, so that an asynchronous call, a malformed reply or a
  // remote exception leaves no bytes of an earlier reply here.
  AReponse.clear();
  if (AAsynchrone) {
    LReserve.Rendre(std::move(LReponse));
    return;
  }
  // The size test comes first because it guards the reads of byte 4 and of the length. A reply of
  // 12 bytes, for example, must announce L = 4.
  if (LReponse.size() < KTailleEnTeteReponse || LReponse[4] > 1 ||
      static_cast<uint64_t>(LReponse.size()) !=
          uint64_t{LireMot(LReponse, 0)} + KTailleEnTeteReponse)
    throw Exception(Charger(RS_ReponseFormatIncorrect));
  const uint8_t LGenre = LReponse[4];
  LReponse.erase(LReponse.begin(),
                 LReponse.begin() + static_cast<std::ptrdiff_t>(KTailleEnTeteReponse));
  if (LGenre == 0) {
    // The caller gets the payload without a copy, and its own former buffer goes to the reserve.
    AReponse.swap(LReponse);
    LReserve.Rendre(std::move(LReponse));
    return;
  }
  std::unique_ptr<EExceptionSerialisable> LException;
  try {
    TMemoryStream LFlux(std::move(LReponse));
    TFormateurInvocation f(LFlux, FContexte);
    LException = LireException(f, TFSTout::Instance());
  } catch (const Exception&) {
    LException.reset();
  }
  if (!LException) throw Exception(Charger(RS_ReponseFormatIncorrect));
  // Raised outside the try block, whose catch would otherwise take the remote exception for an
  // unreadable reply.
  LException->Relancer();
}

void TInterlocuteurDistant::TraiterRequete(TypeOctets&& ARequete, TypeOctets& AReponse) {
  // DecoderRequete without copies: the parameters stay in the request's
  // buffer, which then carries the reply.
  if (ARequete.size() < KTailleEnTeteRequete) throw Exception(Charger(RS_RequeteFormatIncorrect));
  const uint64_t P = LireMot(ARequete, 36);
  const uint64_t A = LireMot(ARequete, 40);
  if (static_cast<uint64_t>(ARequete.size()) != KTailleEnTeteRequete + P + A)
    throw Exception(Charger(RS_RequeteFormatIncorrect));
  const TGUID LIdentifiantListe = LireGuid(ARequete, 0);
  const TGUID LGuidService = LireGuid(ARequete, 16);
  const auto LIndiceMethode = static_cast<int32_t>(LireMot(ARequete, 32));
  TReserveOctets& LReserve = ReserveOctets();
  TypeOctets LAnnexes;
  // The annexes are copied out first, since they lie at the end of the buffer that is trimmed
  // below. A request without annexes borrows no buffer for them.
  if (A > 0) {
    LAnnexes = LReserve.Prendre();
    LAnnexes.assign(ARequete.end() - static_cast<std::ptrdiff_t>(A), ARequete.end());
  }
  TypeOctets LTampon = std::move(ARequete);
  // Removes the header, then the annexes. With P = 10 and A = 6, the 60 bytes become 16, then 10,
  // which leaves just the parameters.
  LTampon.erase(LTampon.begin(),
                LTampon.begin() + static_cast<std::ptrdiff_t>(KTailleEnTeteRequete));
  LTampon.resize(static_cast<size_t>(P));
  TypeOctets LContenu = LReserve.Prendre();
  try {
    Invoquer(LIdentifiantListe, LGuidService, LContenu, LAnnexes, LTampon, LIndiceMethode);
  } catch (const Exception& e) {
    TMemoryStream LFlux;
    {
      TFormateurInvocation f(LFlux, FContexte);
      if (const auto* LSerialisable = dynamic_cast<const EExceptionSerialisable*>(&e)) {
        f->EcrireObjet(static_cast<IFSTout*>(const_cast<EExceptionSerialisable*>(LSerialisable)),
                       TFSTout::Instance());
      } else {
        EExceptionSerialisable LCopie(e.Message());
        f->EcrireObjet(static_cast<IFSTout*>(&LCopie), TFSTout::Instance());
      }
    }
    // The bare throw raises the original object again, so its own class reaches the code above.
    if (dynamic_cast<const IArretServeurNecessaire*>(&e)) throw;
    AReponse = EncoderReponse(1, LFlux.Octets());
    return;
  }
  // Invoquer has returned, so the parameters are no longer needed and their buffer can take the
  // reply. After the swap LTampon holds the caller's former buffer.
  EncoderReponseDans(0, LContenu, LTampon);
  AReponse.swap(LTampon);
  LReserve.Rendre(std::move(LTampon));
  LReserve.Rendre(std::move(LContenu));
  LReserve.Rendre(std::move(LAnnexes));
}

}  // namespace tessaron
