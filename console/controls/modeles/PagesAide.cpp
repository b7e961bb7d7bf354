/*
 * Parses the text of one help page into a TPageAide, and maps the ordinals of box and button kinds
 * to their names. LirePageAide checks the size, drops the byte-order mark and hands the text to
 * TLecteurPage, whose methods share one cursor: Lire takes a line, Propriete picks the parser for
 * its value, and a string value may pull further lines itself. A failure at any level comes back
 * as false and ends in nullopt, so a partly filled page never gets out. TitrePageAide does not use
 * that reader; it scans the raw text for the title alone, with stricter rules on quotes.
 */
#include "console/controls/modeles/PagesAide.h"

#include <string>
#include <utility>

namespace tessaron {

namespace {

// The position in the table is the value stored in TypeCourant, so the order must not change:
// CvAide is 4, the default in TPageAide.
constexpr std::array<std::string_view, KNombreTypesEditeur> KTypes = {
    "CvAucun", "CvBoite", "CvInformation", "CvConfirmation", "CvAide"};
// Same order as KTypes; the position selects the entry of TPageAide::Possibilites.
constexpr std::array<std::string_view, KNombreTypesEditeur> KPossibilites = {
    "Aucun", "Boite", "Information", "Confirmation", "Aide"};
// The position is the bit number in TPossibilitePage::Boutons. The sixteen names fill the
// uint16_t, CvBSuppression being bit 15, so one more name would need a wider field.
constexpr std::array<std::string_view, KNombreBoutonsPage> KBoutons = {
    "CvBAucun",      "CvBYes",   "CvBYesToAll",    "CvBNo",          "CvBNoToAll",
    "CvBCancel",     "CvBOK",    "CvBRetry",       "CvBVoirDonnees", "CvBExtraireDonnees",
    "CvBFermer",     "CvBCreer", "CvBInterrompre", "CvBExporter",    "CvBRappErr",
    "CvBSuppression"};

bool EstBlanc(char c) {
  return c == ' ' || c == '\t';
}
bool EstFinLigne(char c) {
  return c == '\r' || c == '\n';
}
bool EstChiffre(char c) {
  return c >= '0' && c <= '9';
}

// Reads a page line by line; each step checks what is left before using it.
class TLecteurPage {
 public:
  // Keeps a view, not a copy: the text must outlive the reader. The page returned by Lire owns its
  // strings.
  explicit TLecteurPage(std::string_view ATexte) : FTexte(ATexte) {}

  std::optional<TPageAide> Lire() {
    TPageAide LPage;
    std::string_view LLigne;
    // The header must be on the very first line. A blank line before it, or inside the object, is
    // refused; blank lines are accepted only after "end".
    if (!LigneSuivante(LLigne) || !EnTeteObjet(LLigne)) return std::nullopt;
    for (;;) {
      if (!LigneSuivante(LLigne)) return std::nullopt;  // no "end"
      if (LLigne == "end") break;
      if (!Propriete(LLigne, LPage)) return std::nullopt;
    }
    // Nothing but blank lines after the object.
    while (LigneSuivante(LLigne))
      if (!LLigne.empty()) return std::nullopt;
    return LPage;
  }

 private:
  std::string_view FTexte;
  size_t FPos = 0;

  // The next line without its blanks at either end; false at the end.
  bool LigneSuivante(std::string_view& ALigne) {
    if (FPos >= FTexte.size()) return false;
    size_t LFin = FPos;
    while (LFin < FTexte.size() && !EstFinLigne(FTexte[LFin])) ++LFin;
    ALigne = FTexte.substr(FPos, LFin - FPos);
    // CR LF counts as one break, and a lone CR or LF as one too. A break at the very end of the
    // text gives no extra empty line.
    if (LFin < FTexte.size() && FTexte[LFin] == '\r') ++LFin;
    if (LFin < FTexte.size() && FTexte[LFin] == '\n') ++LFin;
    FPos = LFin;
    while (!ALigne.empty() && EstBlanc(ALigne.front())) ALigne.remove_prefix(1);
    while (!ALigne.empty() && EstBlanc(ALigne.back())) ALigne.remove_suffix(1);
    return true;
  }

  static bool Identifiant(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
      if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || EstChiffre(c) || c == '_'))
        return false;
    return true;
  }

  // "object Name: TCvTraductionEditeur".
  static bool EnTeteObjet(std::string_view ALigne) {
    constexpr std::string_view KObjet = "object ";
    if (!ALigne.starts_with(KObjet)) return false;
    ALigne.remove_prefix(KObjet.size());
    const size_t LDeuxPoints = ALigne.find(':');
    if (LDeuxPoints == std::string_view::npos || !Identifiant(ALigne.substr(0, LDeuxPoints)))
      return false;
    std::string_view LClasse = ALigne.substr(LDeuxPoints + 1);
    while (!LClasse.empty() && EstBlanc(LClasse.front())) LClasse.remove_prefix(1);
    return LClasse == "TCvTraductionEditeur";
  }

  bool Propriete(std::string_view ALigne, TPageAide& APage) {
    // The first " = " splits the line, so a value may contain another: TexteRiche = 'a = b' still
    // gives the name TexteRiche.
    const size_t LEgal = ALigne.find(" = ");
    if (LEgal == std::string_view::npos) return false;
    const std::string_view LNom = ALigne.substr(0, LEgal);
    const std::string_view LValeur = ALigne.substr(LEgal + 3);
    if (LNom == "Titre") return Chaine(LValeur, APage.Titre);
    if (LNom == "TexteRiche") return Chaine(LValeur, APage.TexteRiche);
    if (LNom == "TypeCourant") return Enumere(LValeur, KTypes, APage.TypeCourant);
    if (LNom == "Header.LargeurPage") return Entier(LValeur, APage.LargeurPage);
    if (LNom == "Header.HauteurPage") return Entier(LValeur, APage.HauteurPage);
    // "Aide.Boutons" gives index 4 and the field "Boutons". The Header names are handled above
    // because "Header" is not in KPossibilites and would be refused here.
    const size_t LPoint = LNom.find('.');
    if (LPoint == std::string_view::npos) return false;
    int32_t LIndex = -1;
    if (!Enumere(LNom.substr(0, LPoint), KPossibilites, LIndex)) return false;
    std::optional<TPossibilitePage>& LPossibilite = APage.Possibilites[size_t(LIndex)];
    // Created at the first mention only, so that Possible and Boutons, in either order, fill the
    // same entry.
    if (!LPossibilite) LPossibilite.emplace();
    const std::string_view LChamp = LNom.substr(LPoint + 1);
    if (LChamp == "Possible") {
      if (LValeur == "True")
        LPossibilite->Possible = true;
      else if (LValeur == "False")
        LPossibilite->Possible = false;
      else
        return false;
      return true;
    }
    if (LChamp == "Boutons") return Ensemble(LValeur, LPossibilite->Boutons);
    return false;
  }

  template <size_t N>
  static bool Enumere(std::string_view AValeur, const std::array<std::string_view, N>& ANoms,
                      int32_t& AIndex) {
    for (size_t i = 0; i < N; ++i)
      if (ANoms[i] == AValeur) {
        AIndex = int32_t(i);
        return true;
      }
    return false;
  }

  static bool Entier(std::string_view AValeur, int32_t& AEntier) {
    // Seven digits at most keep n within int32_t before the limit of 144000 twips is tested. A
    // sign is refused as a non-digit.
    if (AValeur.empty() || AValeur.size() > 7) return false;
    int32_t n = 0;
    for (char c : AValeur) {
      if (!EstChiffre(c)) return false;
      n = n * 10 + (c - '0');
    }
    if (n > KTailleMaxPageTwips) return false;
    AEntier = n;
    return true;
  }

  // "[CvBOK, CvBCancel]", "[]".
  static bool Ensemble(std::string_view AValeur, uint16_t& ABoutons) {
    if (AValeur.size() < 2 || AValeur.front() != '[' || AValeur.back() != ']') return false;
    AValeur = AValeur.substr(1, AValeur.size() - 2);
    uint16_t LBoutons = 0;
    while (!AValeur.empty()) {
      const size_t LVirgule = AValeur.find(',');
      std::string_view LNom = AValeur.substr(0, LVirgule);
      while (!LNom.empty() && EstBlanc(LNom.front())) LNom.remove_prefix(1);
      while (!LNom.empty() && EstBlanc(LNom.back())) LNom.remove_suffix(1);
      int32_t LIndex = -1;
      if (!Enumere(LNom, KBoutons, LIndex)) return false;
      // "[CvBOK, CvBCancel]" sets bits 6 and 5, giving 96. A repeated name changes nothing, and
      // "[]" gives 0 whereas "[CvBAucun]" gives 1.
      LBoutons = uint16_t(LBoutons | (1u << LIndex));
      if (LVirgule == std::string_view::npos) break;
      AValeur.remove_prefix(LVirgule + 1);
      if (AValeur.empty()) return false;  // "[CvBOK,]"
    }
    ABoutons = LBoutons;
    return true;
  }

  // A string value, continued on the next lines while a line ends with "+".
  bool Chaine(std::string_view AValeur, UString& AChaine) {
    // Built aside, so AChaine is replaced only once the whole value, continuation lines included,
    // has been read.
    UString LChaine;
    std::string_view LLigne = AValeur;
    for (;;) {
      bool LSuite = false;
      if (!MorceauxChaine(LLigne, LChaine, LSuite)) return false;
      if (!LSuite) break;
      if (!LigneSuivante(LLigne)) return false;
    }
    AChaine = std::move(LChaine);
    return true;
  }

  // The quoted runs and codes of one line; ASuite when it ends with " +".
  static bool MorceauxChaine(std::string_view ALigne, UString& AChaine, bool& ASuite) {
    size_t i = 0;
    // True until a first run or code is read: a "+" or a blank before it is refused, and so is a
    // line with no piece at all.
    bool LVide = true;
    while (i < ALigne.size()) {
      const char c = ALigne[i];
      if (c == '\'') {
        std::string LOctets;
        ++i;
        for (;;) {
          if (i >= ALigne.size()) return false;  // unclosed quote
          if (ALigne[i] == '\'') {
            // A doubled quote stands for one: 'l''aide' reads as l'aide.
            if (i + 1 < ALigne.size() && ALigne[i + 1] == '\'') {
              LOctets += '\'';
              i += 2;
              continue;
            }
            ++i;
            break;
          }
          LOctets += ALigne[i++];
        }
        AChaine += DepuisUtf8(LOctets);
      } else if (c == '#') {
        ++i;
        uint32_t n = 0;
        size_t LChiffres = 0;
        while (i < ALigne.size() && EstChiffre(ALigne[i])) {
          n = n * 10 + uint32_t(ALigne[i++] - '0');
          // Tested at each digit, so n cannot overflow: #233 is accepted, #65536 and the six
          // digits of #000233 are not. A character outside the basic plane takes two codes, one
          // per surrogate.
          if (++LChiffres > 5 || n > 0xFFFF) return false;
        }
        if (LChiffres == 0) return false;
        AChaine += char16_t(n);
      } else if (c == '+' && !LVide) {
        // Only blanks after the "+", then the next line.
        ++i;
        while (i < ALigne.size() && EstBlanc(ALigne[i])) ++i;
        if (i != ALigne.size()) return false;
        ASuite = true;
        return true;
      } else if (EstBlanc(c) && !LVide) {
        ++i;
        continue;
      } else {
        return false;
      }
      if (AChaine.size() > KTailleMaxPageAide) return false;
      LVide = false;
    }
    return !LVide;
  }
};

}  // namespace

std::optional<TPageAide> LirePageAide(std::string_view AText) {
  if (AText.size() > KTailleMaxPageAide) return std::nullopt;
  // Removed first, because the header is expected at the very first byte.
  if (AText.starts_with("\xEF\xBB\xBF")) AText.remove_prefix(3);
  return TLecteurPage(AText).Lire();
}

UString TitrePageAide(std::string_view AText) {
  // Starting with the line feed matches both LF and CR LF texts, but requires exactly two spaces
  // of indent and a line before the title.
  constexpr std::string_view KDebut = "\n  Titre = '";
  size_t LPos = AText.find(KDebut);
  if (LPos == std::string_view::npos) return {};
  LPos += KDebut.size();
  if (LPos < AText.size() && AText[LPos] == ' ') ++LPos;
  std::string LOctets;
  UString LTitre;
  const auto Vider = [&] {
    // The pending bytes are decoded before a code is appended, which keeps text and codes in
    // order.
    LTitre += DepuisUtf8(LOctets);
    LOctets.clear();
  };
  for (;;) {
    // Quoted text up to the next quote.
    const size_t LQuote = AText.find('\'', LPos);
    if (LQuote == std::string_view::npos) return {};
    LOctets.append(AText.substr(LPos, LQuote - LPos));
    LPos = LQuote + 1;
    Vider();
    if (LPos >= AText.size() || EstFinLigne(AText[LPos])) return LTitre;
    // A doubled quote is not an escape here: 'l''aide' gives an empty title, and so does a title
    // continued with "+".
    if (AText[LPos] != '#') return {};
    // Codes, until a quote reopens the text or a line break ends the title.
    for (;;) {
      ++LPos;  // the "#"
      uint32_t n = 0;
      size_t LChiffres = 0;
      while (LPos < AText.size() && EstChiffre(AText[LPos])) {
        n = n * 10 + uint32_t(AText[LPos++] - '0');
        if (++LChiffres > 5 || n > 0xFFFF) return {};
      }
      if (LChiffres == 0) return {};
      // For 'Les cong'#233's' the first run is already in LTitre, 233 adds the é, then the quote
      // sends the outer loop back to read the final s.
      LTitre += char16_t(n);
      if (LPos >= AText.size() || EstFinLigne(AText[LPos])) return LTitre;
      if (AText[LPos] == '#') continue;
      if (AText[LPos] == '\'') {
        ++LPos;
        break;
      }
      return {};
    }
  }
}

std::string_view NomTypeEditeur(int32_t AType) {
  // The range is tested on the signed value, before the cast that would turn a negative into a
  // huge index. The view points into the static table and stays valid.
  return AType >= 0 && AType < KNombreTypesEditeur ? KTypes[size_t(AType)] : std::string_view();
}

std::string_view NomBoutonPage(int32_t ABouton) {
  return ABouton >= 0 && ABouton < KNombreBoutonsPage ? KBoutons[size_t(ABouton)]
                                                      : std::string_view();
}

}  // namespace tessaron
