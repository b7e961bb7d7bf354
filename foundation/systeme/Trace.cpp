/*
 * Composes trace lines and writes them to a stream that is either a locked file or memory. Every
 * traced text, be it a formatted line, a paragraph title or an attribute, ends in the one-argument
 * TracerChaine, which numbers, dates, masks, indents, writes and then notifies. The stream's
 * position decides whether a byte-order mark is due, so the opening and emptying of a file both
 * take care to set it. The indentation is plain state of the tracer, moved by TTraceurTexte around
 * its paragraphs.
 */
#include "foundation/systeme/Trace.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cstdio>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/CheminsPrive.h"

namespace tessaron {

namespace {

// The trace file: created when absent (never truncated), appended to, and
// locked against other writers; nil when that fails or when the name is not
// a regular file's. It is opened without blocking, so that a named pipe with
// no reader cannot hold the caller (the flag does nothing on a regular file).
std::unique_ptr<TStream> OuvrirFichier(const UString& ANomFichier) {
  ISystemeFichiers& LSysteme = SystemeFichiers();
  TDescripteurFichier fd(LSysteme.Ouvrir(
      chemins::Systeme(ANomFichier), O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC, 0640));
  struct stat e;
  // The type is checked on the open descriptor, not on the name, so the answer concerns the very
  // file that will be written.
  if (!fd.Valide() || LSysteme.EtatOuvert(fd.Get(), &e) != 0 || !S_ISREG(e.st_mode) ||
      LSysteme.VerrouFichier(fd.Get(), LOCK_EX | LOCK_NB) != 0)
    return nullptr;
  auto f = std::make_unique<TFileStream>(fd.Lacher());
  try {
    // Appending would reach the end without this, but TracerChaine reads the position: left at 0,
    // it would put a byte-order mark in the middle of an existing file.
    f->Seek(0, soEnd);
  } catch (const Exception&) {
    return nullptr;
  }
  return f;
}

UString DateCourte() {
  chemins::THeureLocale h = chemins::MaintenantLocal();
  char b[32];
  std::snprintf(b, sizeof b, "%02d/%02d/%02d %02d:%02d:%02d", h.Champs.tm_mday, h.Champs.tm_mon + 1,
                h.Champs.tm_year % 100, h.Champs.tm_hour, h.Champs.tm_min, h.Champs.tm_sec);
  return U(b);
}

}  // namespace

TCustomTraceur::TCustomTraceur(const UString& ANomFichier) {
  if (!ANomFichier.empty()) FStream = OuvrirFichier(ANomFichier);
  if (!FStream) FStream = std::make_unique<TMemoryStream>();
}

TCustomTraceur::~TCustomTraceur() = default;

void TCustomTraceur::SetStream(std::unique_ptr<TStream> AStream) {
  FStream = std::move(AStream);
}

UString TCustomTraceur::TracerChaine(const UString& AChaine) {
  if (!FActif || AChaine.empty()) return UString();
  // One number is used per call, even for a text of several lines; Effacer does not restart the
  // count.
  ++FLigneCourante;
  UString LLigne;
  if (FAvecNumerosDeLigne) LLigne += Format(u"[ %5d ] ", {FLigneCourante});
  if (FAvecDateEtHeure) LLigne += DateCourte() + u" | ";
  UString LTexte = chemins::MasquerSecrets(AChaine);
  if (FIndentation > 0) {
    UString LIndent(static_cast<size_t>(FIndentation) * static_cast<size_t>(FTailleIndent), u' ');
    UString LDecale;
    size_t p = 0;
    for (;;) {
      size_t q = LTexte.find(u"\r\n", p);
      if (q == UString::npos) {
        LDecale += LTexte.substr(p);
        break;
      }
      // The indentation is repeated after each inner CR LF. At level 2 with size 2, "a", CR LF,
      // "b" gives both lines four leading spaces; the number and date stand before the first only.
      LDecale += LTexte.substr(p, q + 2 - p) + LIndent;
      p = q + 2;
    }
    LLigne += LIndent + LDecale + u"\r\n";
  } else {
    LLigne += LTexte + u"\r\n";
  }
  if (FStream) {
    std::string LOctets = VersUtf8(LLigne);
    // The mark goes into the bytes only; the returned line and the event's line do not carry it.
    if (FStream->GetPosition() == 0) LOctets.insert(0, "\xEF\xBB\xBF");
    FStream->WriteBuffer(LOctets.data(), static_cast<int64_t>(LOctets.size()));
    if (FOnTraceChangeEvent) FOnTraceChangeEvent(this, LLigne);
  }
  return LLigne;
}

// The text is formatted before the tracer's state is looked at, so a mismatch raises even when the
// tracer is off.
UString TCustomTraceur::TracerChaine(UStringView AChaine, std::initializer_list<TArgFormat> Args) {
  return TracerChaine(Format(AChaine, Args));
}

UString TCustomTraceur::TracerDebutParagraphe(const UString&, const UString& ANomParagraphe) {
  return TracerChaine(ANomParagraphe);
}

UString TCustomTraceur::TracerFinParagraphe(const UString&) {
  return UString();
}

UString TCustomTraceur::TracerAttribut(const UString& ANomAttribut, const UString& AValeur) {
  return TracerChaine(ANomAttribut + u" = " +
                      (chemins::EstNomDeSecret(ANomAttribut) ? UString(u"********") : AValeur));
}

void TCustomTraceur::Effacer() {
  if (auto* m = dynamic_cast<TMemoryStream*>(FStream.get())) {
    m->Clear();
  } else if (auto* f = dynamic_cast<TFileStream*>(FStream.get())) {
    // Back at position 0, the next line traced gets a byte-order mark again.
    f->SetPosition(0);
    f->SetSize(0);
  }
}

UString TTraceurTexte::TracerDebutParagraphe(const UString& ATypeParagraphe,
                                             const UString& ANomParagraphe) {
  UString r = TCustomTraceur::TracerDebutParagraphe(ATypeParagraphe, ANomParagraphe);
  // Raised after the title is traced, so the title keeps the outer level. The level moves even
  // when the tracer is off, which keeps openings and ends paired.
  SetIndentation(Indentation() + 1);
  return r;
}

UString TTraceurTexte::TracerFinParagraphe(const UString& ATypeParagraphe) {
  SetIndentation(Indentation() - 1);
  return TCustomTraceur::TracerFinParagraphe(ATypeParagraphe);
}

}  // namespace tessaron
