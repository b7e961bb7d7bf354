// The interlocutor of another process: calls travel as remote requests and
// come back as remote replies (little-endian):
//
//   request: list identifier (16), service GUID (16), method index (int32),
//            P (uint32), A (uint32), P parameter bytes, A annex bytes;
//   reply:   L (uint32), kind (1: 0 result, 1 exception), three zero bytes,
//            L payload bytes: the out parameters, or the exception written as
//            an object.
//
// Lengths read from either are checked against the bytes received before use.
#pragma once

#include "invocation/Interlocuteur.h"

namespace tessaron {

inline constexpr size_t KTailleEnTeteRequete = 44;
inline constexpr size_t KTailleEnTeteReponse = 8;

struct TypeRequeteDistante {
  TGUID IdentifiantListe;
  TGUID GuidService;
  int32_t IndiceMethode = 0;
  TypeOctets Parametres;
  TypeOctets Annexes;
};

TypeOctets EncoderRequete(const TGUID& AIdentifiantListe, const TGUID& AGuidService,
                          int32_t AIndiceMethode, const TypeOctets& AParametres,
                          const TypeOctets& AAnnexes);
// Raises "La requête provenant du processus distant a un format incorrect"
// when the request is shorter than its header or its length is not 44 + P + A.
TypeRequeteDistante DecoderRequete(const TypeOctets& ARequete);
TypeOctets EncoderReponse(uint8_t AGenre, const TypeOctets& AContenu);

struct IInterlocuteurDistant : public virtual IInterlocuteur {
  TS_INTERFACE(IInterlocuteurDistant, "{C73F2B75-0929-4E3E-B38A-40CE97F995A0}");
  virtual void EnvoyerEtAttendre(TypeOctets&& ARequete, uint32_t AAutorisationsSpeciales,
                                 TypeOctets& AReponse, bool AAsynchrone) = 0;
  // Serving side of one request: the reply, or the serialised exception.
  virtual void TraiterRequete(TypeOctets&& ARequete, TypeOctets& AReponse) = 0;
};

class TInterlocuteurDistant : public TInterlocuteur, public virtual IInterlocuteurDistant {
 public:
  TS_CLASSE(TInterlocuteurDistant, TInterlocuteur)
  TS_INTERFACES(IInterlocuteurDistant)
  using TInterlocuteur::TInterlocuteur;

  // Asynchronous: the reply is empty. A malformed reply, or an exception
  // that cannot be read, raises "La réponse du processus distant a un format
  // incorrect"; an exception read is raised again as its own class.
  void InvoquerADistance(const TGUID& AIdentifiantListe, const TGUID& AGuidService,
                         TypeOctets& AReponse, bool AAsynchrone, uint32_t AAutorisationsSpeciales,
                         TypeOctets&& ADonneesAnnexes, TypeOctets&& AParametres,
                         int32_t AIndiceMethode) override;
  // An exception of the system's family raised by the call becomes the
  // reply (one that is not serialisable travels as EExceptionSerialisable
  // with its message); one that asks for the server's stop is raised again
  // once written, and no reply is produced.
  void TraiterRequete(TypeOctets&& ARequete, TypeOctets& AReponse) override;
};

}  // namespace tessaron
