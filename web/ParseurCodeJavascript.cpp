// The script tokenizer: Avancer reads one token a call, one character at a
// time, in one of four modes (normal, string, block comment, regular
// expression).
#include "web/ParseurCodeJavascript.h"

#include <algorithm>
#include <array>

#include "foundation/noyau/Flux.h"

namespace tessaron {

namespace {

constexpr char16_t KFinLigneParseurJs = u'\n';  // stands for anything past the line

bool EstBlancParseurJs(char16_t c) {
  return c == u'\t' || c == u'\n' || c == u'\r' || c == u' ';
}

bool EstChiffreParseurJs(char16_t c) {
  return c >= u'0' && c <= u'9';
}

// A character outside this set, such as "$", does not join an identifier and becomes a SYMBOLE
// token of its own.
bool EstLettreParseurJs(char16_t c) {
  if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_') return true;
  constexpr UStringView KAccents = u"àâäæçèéêëìîïòôöùûüœ";
  return KAccents.find(c) != UStringView::npos;
}

constexpr std::array<UStringView, 3> KOperateurs3ParseurJs = {u"!==", u"===", u">>>"};
constexpr std::array<UStringView, 15> KOperateurs2ParseurJs = {u"+=", u"-=", u"*=", u"/=", u"%=",
                                                               u"++", u"--", u"==", u"!=", u"<=",
                                                               u">=", u"||", u"&&", u"<<", u">>"};

// The mode is local to one call of Avancer, so a comment or string that spans several lines is
// read whole in a single call.
enum class ModeParseurJs : uint8_t { Normal, Chaine, Commentaire, ExpReg };

}  // namespace

void TSmartBufferJs::Modifie() {
  FModifie = true;
  if (FParseur == nullptr) return;
  // The parser keeps a loaded line and a line count. After a change to the buffer, -1 forces
  // ChargerLigne to fetch the line again, and the count keeps its range test right.
  FParseur->FLastLigne = -1;
  FParseur->FBufferCount = Count();
}

void TSmartBufferJs::LoadFromStream(TStream& AFlux) {
  int64_t LDebut = AFlux.GetPosition();
  // Enough bytes to look for a byte-order mark. The number really read is kept, so a short stream
  // is not compared beyond its end.
  std::array<uint8_t, 10> LTete{};
  int64_t LLus = AFlux.Read(LTete.data(), static_cast<int64_t>(LTete.size()));
  TEncodage LEncodage = TEncodage::Default();
  size_t LPreambule = 0;
  for (TEncodage e : {TEncodage::UTF8(), TEncodage::Unicode(), TEncodage::BigEndianUnicode()}) {
    // The first mark that matches wins; with none, the default encoding stays. The bytes are
    // compared unsigned because char may be signed, which would make 0xEF negative on one side
    // only.
    std::string_view p = e.Preambule();
    if (static_cast<int64_t>(p.size()) <= LLus &&
        std::equal(p.begin(), p.end(), LTete.begin(),
                   [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; })) {
      LEncodage = e;
      LPreambule = p.size();
      break;
    }
  }
  // The head was read only as a test: the stream goes back and is read whole, and the mark is
  // skipped when decoding.
  AFlux.SetPosition(LDebut);
  std::vector<uint8_t> LOctets(static_cast<size_t>(std::max<int64_t>(AFlux.Restant(), 0)));
  if (!LOctets.empty()) AFlux.ReadBuffer(LOctets.data(), static_cast<int64_t>(LOctets.size()));
  FEncodageOrigine = LEncodage;
  UString LTexte = LOctets.size() > LPreambule
                       ? LEncodage.Decoder(LOctets.data() + LPreambule, LOctets.size() - LPreambule)
                       : UString();
  RemplacerLignes(DecouperLignes(LTexte));
}

void TSmartBufferJs::LoadFromFile(const UString& AFichier) {
  TFileStream LFlux(VersUtf8(AFichier), fmOpenRead);
  LoadFromStream(LFlux);
}

TParseurCodeJs::TParseurCodeJs() : FContexte(std::make_unique<TContexteParseurJs>()) {}

TParseurCodeJs::~TParseurCodeJs() = default;

void TParseurCodeJs::PreparerBuffer() {
  if (!FBuffer) FBuffer = std::make_unique<TSmartBufferJs>(this);
  FBuffer->Clear();
  // Otherwise the encoding of an earlier file would still be reported after SetChaine.
  FBuffer->FEncodageOrigine.reset();
}

void TParseurCodeJs::SetFichier(const UString& ANomFichier, TStream* AFlux) {
  FContexte->FNomFichier = ANomFichier;
  PreparerBuffer();
  if (AFlux != nullptr)
    FBuffer->LoadFromStream(*AFlux);
  else
    FBuffer->LoadFromFile(ANomFichier);
  // Lines count from 0 and columns from 1. The parser now stands before the first token, which the
  // first Avancer reads.
  FContexte->FLigne = 0;
  FContexte->FColonne = 1;
}

void TParseurCodeJs::SetChaine(UStringView AChaine) {
  FContexte->FNomFichier = u"ENCHAINE";
  PreparerBuffer();
  FBuffer->LoadFromString(AChaine);
  FContexte->FLigne = 0;
  FContexte->FColonne = 1;
}

// Unlike SetFichier and SetChaine, this also reads the first token. A loop that calls Avancer
// before using the token would skip it.
bool TParseurCodeJs::AllerAuDebut() {
  if (!FBuffer) return false;
  FContexte->FLigne = 0;
  FContexte->FColonne = 1;
  return Avancer();
}

bool TParseurCodeJs::ChargerLigne() {
  // Past the last line this returns false, which is how Avancer learns that the text is over.
  if (!FBuffer || FContexte->FLigne < 0 || FContexte->FLigne >= FBufferCount) return false;
  if (FLastLigne != FContexte->FLigne) {
    FBufferLigne = (*FBuffer)[FContexte->FLigne];
    FLengthBufferLigne = static_cast<int32_t>(FBufferLigne.size());
    FLastLigne = FContexte->FLigne;
  }
  return true;
}

bool TParseurCodeJs::Avancer() {
  TContexteParseurJs& C = *FContexte;
  // Copied before the token is cleared: the previous token decides further down whether a "/"
  // opens a regular expression.
  const UString LPrecedent = C.FToken;
  const TypeGenreTokenJs LGenrePrecedent = C.FGenreToken;
  C.FGenreToken = TypeGenreTokenJs::FIN;
  C.FToken.clear();
  FPreToken.clear();
  FNbPreLignes = 0;
  if (!ChargerLigne()) return false;

  ModeParseurJs LMode = ModeParseurJs::Normal;
  char16_t LQuote = 0;
  // Reads by column from 1 and gives a line end outside the line, so looking one or two characters
  // ahead needs no range test.
  auto Car = [this](int32_t AColonne) {
    return AColonne >= 1 && AColonne <= FLengthBufferLigne ? FBufferLigne[size_t(AColonne - 1)]
                                                           : KFinLigneParseurJs;
  };
  auto Fin = [&C](TypeGenreTokenJs AGenre, int32_t AAvance) {
    C.FColonne += AAvance;
    C.FGenreToken = AGenre;
  };

  // FIN means that no token is complete yet; Fin sets another kind and so ends the loop.
  while (C.FGenreToken == TypeGenreTokenJs::FIN) {
    if (C.FColonne > FLengthBufferLigne) {
      if (LMode == ModeParseurJs::Normal) {
        // Trailing blanks or an empty line end the call as VIDE without leaving the line, and the
        // next call counts the break. "a" with two trailing spaces, then "b" on the next line,
        // gives "a", a VIDE holding the two spaces, then "b" with one break. FNbPreLignes
        // therefore never exceeds 1.
        if (!FPreToken.empty() || FNbPreLignes > 0) {
          C.FGenreToken = TypeGenreTokenJs::VIDE;
          break;
        }
        ++FNbPreLignes;
      } else {
        // A token that runs over several lines gets "\r\n" at each joint, whatever line ends the
        // source had.
        C.FToken += u"\r\n";
      }
      ++C.FLigne;
      C.FColonne = 1;
      // At the end of the buffer the kind is still FIN, so the call returns false.
      if (!ChargerLigne()) break;
      continue;
    }
    const int32_t k = C.FColonne;
    const char16_t c = Car(k);
    // 0 in the first column, so a backslash that ends one line has no effect on the next.
    const char16_t p = k > 1 ? Car(k - 1) : 0;
    const char16_t n = Car(k + 1);
    switch (LMode) {
      case ModeParseurJs::Commentaire:
        if (c == u'*' && n == u'/') {
          C.FToken += u"*/";
          Fin(TypeGenreTokenJs::COMMENTAIRE, 2);
        } else {
          C.FToken += c;
          ++C.FColonne;
        }
        continue;
      case ModeParseurJs::ExpReg:
        C.FToken += c;
        // The closing slash is seen one character ahead. In "/ab/" the step on "b" finds it, adds
        // it and moves two columns; a slash after a backslash does not close. Flags such as "g"
        // are read by the next call as an IDENT.
        if (n == u'/' && c != u'\\') {
          C.FToken += u'/';
          Fin(TypeGenreTokenJs::EXPREG, 2);
        } else {
          ++C.FColonne;
        }
        continue;
      case ModeParseurJs::Chaine:
        C.FToken += c;
        // An escaped quote is taken together with its backslash, so it cannot close the string.
        // The test on p serves a string ending in two backslashes: the second is itself escaped,
        // and the quote after it closes.
        if (c == u'\\' && p != u'\\' && (n == u'"' || n == u'\'')) {
          C.FToken += n;
          C.FColonne += 2;
        } else if (c == LQuote) {
          Fin(TypeGenreTokenJs::CHAINE, 1);
        } else {
          ++C.FColonne;
        }
        continue;
      case ModeParseurJs::Normal:
        break;
    }

    if (EstBlancParseurJs(c)) {
      FPreToken += c;
      ++C.FColonne;
    } else if (c == u'"' || c == u'\'') {
      C.FToken = c;
      LQuote = c;
      LMode = ModeParseurJs::Chaine;
      ++C.FColonne;
    } else if (c == u'/' && n == u'/') {
      // Takes the rest of the line and leaves the column just past its end, so the next call
      // begins with the line break.
      C.FToken = FBufferLigne.substr(size_t(k - 1));
      Fin(TypeGenreTokenJs::COMMENTAIRE, FLengthBufferLigne - k + 1);
    } else if (c == u'/' && n == u'*') {
      // Both characters: "/*/" does not close itself.
      C.FToken = u"/*";
      LMode = ModeParseurJs::Commentaire;
      C.FColonne += 2;
    } else if (c == u'/' && n != u'=' && LGenrePrecedent == TypeGenreTokenJs::SYMBOLE &&
               (LPrecedent == u"=" || LPrecedent == u"(")) {
      C.FToken = c;
      LMode = ModeParseurJs::ExpReg;
      ++C.FColonne;
    } else if (EstLettreParseurJs(c)) {
      int32_t f = k;
      while (f <= FLengthBufferLigne && (EstLettreParseurJs(Car(f)) || EstChiffreParseurJs(Car(f))))
        ++f;
      C.FToken = FBufferLigne.substr(size_t(k - 1), size_t(f - k));
      Fin(TypeGenreTokenJs::IDENT, f - k);
    } else if (EstChiffreParseurJs(c)) {
      int32_t f = k;
      bool LHexa = false;
      if (c == u'0' && n == u'x') {
        LHexa = true;
        f += 2;
      }
      auto EstCaractereNombre = [LHexa](char16_t x) {
        if (EstChiffreParseurJs(x) || x == u'.') return true;
        return LHexa && ((x >= u'A' && x <= u'H') || (x >= u'a' && x <= u'h'));
      };
      // Stops before two dots in a row: "1..x" gives the number "1", then the dots as separate
      // symbols.
      while (f <= FLengthBufferLigne && EstCaractereNombre(Car(f)) &&
             !(Car(f) == u'.' && Car(f + 1) == u'.'))
        ++f;
      // The sign belongs to the number only right after the exponent letter: "2e-3" is one token,
      // while "2-3" is three.
      if (f <= FLengthBufferLigne && (Car(f) == u'E' || Car(f) == u'e')) {
        ++f;
        char16_t s = Car(f);
        if (f <= FLengthBufferLigne && (EstChiffreParseurJs(s) || s == u'+' || s == u'-')) {
          ++f;
          while (f <= FLengthBufferLigne && EstCaractereNombre(Car(f)) &&
                 !(Car(f) == u'.' && Car(f + 1) == u'.'))
            ++f;
        }
      }
      C.FToken = FBufferLigne.substr(size_t(k - 1), size_t(f - k));
      Fin(TypeGenreTokenJs::NOMBRE, f - k);
    } else {
      UStringView LReste = UStringView(FBufferLigne).substr(size_t(k - 1));
      auto Prefixe = [LReste](UStringView o) { return LReste.substr(0, o.size()) == o; };
      auto i3 = std::find_if(KOperateurs3ParseurJs.begin(), KOperateurs3ParseurJs.end(), Prefixe);
      auto i2 = std::find_if(KOperateurs2ParseurJs.begin(), KOperateurs2ParseurJs.end(), Prefixe);
      // Three characters are tried before two; otherwise "===" would be read as "==" and "=".
      if (i3 != KOperateurs3ParseurJs.end()) {
        C.FToken = *i3;
        Fin(TypeGenreTokenJs::OPERATEURMUL, 3);
      } else if (i2 != KOperateurs2ParseurJs.end()) {
        C.FToken = *i2;
        Fin(TypeGenreTokenJs::OPERATEURMUL, 2);
      } else {
        C.FToken = c;
        Fin(TypeGenreTokenJs::SYMBOLE, 1);
      }
    }
  }
  return C.FGenreToken != TypeGenreTokenJs::FIN;
}

bool TParseurCodeJs::EstPremierDeLigne() const {
  // FColonne - 1 characters of the line are consumed. If the token and its blanks cover them all,
  // nothing else precedes: for "  foo" that is 3 + 2 against 5. A token spanning lines can be
  // longer than that, hence ">=".
  return static_cast<int32_t>(FContexte->FToken.size() + FPreToken.size()) >=
         FContexte->FColonne - 1;
}

std::unique_ptr<TContexteParseurJs> TParseurCodeJs::ContexteCourant() const {
  // A new context, without the present position; SauverContexte is what copies that into it.
  return std::make_unique<TContexteParseurJs>();
}

void TParseurCodeJs::SauverContexte(TContexteParseurJs& AContexte) const {
  FContexte->Copier(AContexte);
}

void TParseurCodeJs::RestaurerContexte(const TContexteParseurJs& AContexte) {
  // Another file is loaded first because SetFichier resets line and column, which the copy then
  // sets to the saved ones. With the same name only the position changes and the buffer is kept.
  if (AContexte.FNomFichier != FContexte->FNomFichier) SetFichier(AContexte.FNomFichier);
  AContexte.Copier(*FContexte);
  FLastLigne = -1;
}

std::optional<TEncodage> TParseurCodeJs::EncodageOrigine() const {
  // Nothing has been loaded yet, so there is no encoding to report.
  if (!FBuffer) return std::nullopt;
  return FBuffer->FEncodageOrigine;
}

}  // namespace tessaron
