// Fuzz target: objects read back from their text form, the indented outline
// that TFormateurTexte writes (one token a line, element names on their own
// line, one more indentation unit inside each element), from text of
// outside. Every token goes through the text formatter's parsers (integers,
// reals, dates, GUIDs, enumerations, booleans), every object through its
// envelope and its meta-information name. A read may fail with the system's
// exceptions; it must never crash, leak or overrun.
#include <cstdint>
#include <string>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/serialisation/FormateurTexte.h"

using namespace tessaron;

namespace {

// The text formatter reading what it writes: each token is the next line
// without its indentation (a line indented less is taken as it is).
class TLecteurTexte : public TFormateurTexte {
 public:
  TLecteurTexte(const uint8_t* AOctets, size_t ATaille)
      : TFormateurTexte(ENC_UTF8, u"  ", u"", false, nullptr),
        FTexte(reinterpret_cast<const char*>(AOctets), ATaille) {}

  int32_t LireJeton(UString& AJeton) override {
    if (FPosition >= FTexte.size()) throw EReadError(Charger(RS_ErreurLectureFlux));
    size_t LFin = FTexte.find('\n', FPosition);
    if (LFin == std::string::npos) LFin = FTexte.size();
    size_t LDebut = FPosition;
    FPosition = LFin + 1;
    size_t LLongueur = LFin - LDebut;
    if (LLongueur > 0 && FTexte[LFin - 1] == '\r') --LLongueur;
    for (size_t k = 0; k < 2 * FNiveau && LLongueur > 0 && FTexte[LDebut] == ' '; ++k) {
      ++LDebut;
      --LLongueur;
    }
    AJeton = DepuisUtf8(FTexte.substr(LDebut, LLongueur));
    return static_cast<int32_t>(LLongueur);
  }

  int32_t DebutElementLecture(const UString& ANom) override {
    UString LNom;
    int32_t n = LireJeton(LNom);
    if (LNom != ANom) throw EReadError(Charger(RS_ErreurLectureFlux));
    ++FNiveau;
    return n;
  }

  int32_t FinElementLecture() override {
    if (FNiveau > 0) --FNiveau;
    return 0;
  }

 private:
  std::string FTexte;
  size_t FPosition = 0;
  size_t FNiveau = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  auto LLecteur = Nouveau<TLecteurTexte>(AOctets, ATaille);
  try {
    IPtr<IInterface> LObjet = LLecteur->LireInterface(TFSTout::Instance());
    // Whatever follows is read as a second object.
    if (LObjet) LLecteur->LireInterface(TFSTout::Instance());
  } catch (const Exception&) {
  }
  return 0;
}
