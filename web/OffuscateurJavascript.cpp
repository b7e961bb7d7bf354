// The minifier: tokens into sections, the sections reduced in place, then
// rendered in one piece.
#include "web/OffuscateurJavascript.h"

#include <algorithm>
#include <array>

#include "foundation/noyau/Flux.h"
#include "foundation/systeme/TraceSimple.h"

namespace tessaron {

namespace {

using GenreOffuscateur = TypeGenreTokenJs;

constexpr UStringView KDebutZoneDebugOffuscateur = u"/*[IF DEBUG]*/";
constexpr UStringView KFinZoneDebugOffuscateur = u"/*[ENDIF DEBUG]*/";
// One-character symbols that ReduireBlancs lets touch their neighbours. Longer operators such as
// "==" are not listed because the tokenizer gives them a kind of their own, OPERATEURMUL, which is
// tested separately.
constexpr std::array<UStringView, 13> KSymbolesCollesOffuscateur = {
    u"!", u"=", u"<", u">", u"*", u"/", u"-", u"+", u"&", u"?", u":", u"^", u"%"};

bool EstOffuscateur(const TSection* S, UStringView AToken) {
  return S != nullptr && S->Token == AToken;
}

bool EstUnOffuscateur(const TSection* S, std::initializer_list<UStringView> ATokens) {
  return S != nullptr &&
         std::find(ATokens.begin(), ATokens.end(), UStringView(S->Token)) != ATokens.end();
}

// S must not be null here, unlike in the two helpers above; ReduireBlancs handles the missing
// predecessor in its first branch.
bool EstSymboleColleOffuscateur(const TSection* S) {
  return S->GenreToken == GenreOffuscateur::SYMBOLE &&
         std::find(KSymbolesCollesOffuscateur.begin(), KSymbolesCollesOffuscateur.end(),
                   UStringView(S->Token)) != KSymbolesCollesOffuscateur.end();
}

// Two tokens written side by side that the tokenizer would read otherwise:
// an operator or a comment opener across the joint ("- -", "+ ++", "/ /re/").
bool SeFondraientOffuscateur(const TSection& P, const TSection& S) {
  static constexpr std::array<UStringView, 20> KJoints = {
      u"+=", u"-=", u"*=", u"/=", u"%=", u"++",  u"--",  u"==",  u"!=", u"<=",
      u">=", u"||", u"&&", u"<<", u">>", u"!==", u"===", u">>>", u"//", u"/*"};
  UStringView a = P.Token;
  UStringView b = S.Token;
  // Tries each way of cutting an operator in two: ">>>" is tested as ">" then ">>", and as ">>"
  // then ">". The joint is bad when P ends with the left part and S begins with the right part.
  for (UStringView o : KJoints)
    for (size_t i = 1; i < o.size(); ++i)
      if (a.ends_with(o.substr(0, i)) && b.starts_with(o.substr(i))) return true;
  return false;
}

TSection* NouvelleSectionOffuscateur(UString AToken, UString APreToken, GenreOffuscateur AGenre,
                                     bool ANouvelleLigne) {
  // Belongs to the caller until it is given to a TSections, whose destructor then frees it.
  auto* S = new TSection;
  S->Token = std::move(AToken);
  S->PreToken = std::move(APreToken);
  S->GenreToken = AGenre;
  S->NouvelleLigne = ANouvelleLigne;
  return S;
}

}  // namespace

// TSections

TSections::~TSections() {
  LibererChaine(FPremiereSection);
}

void TSections::LibererChaine(TSection* AChaine) {
  while (AChaine != nullptr) {
    TSection* LSuivant = AChaine->Suivant;
    delete AChaine;
    AChaine = LSuivant;
  }
}

TSection* TSections::Ajouter(TSection* ASection) {
  TSection* LDerniere = ASection;
  while (LDerniere != nullptr && LDerniere->Suivant != nullptr) LDerniere = LDerniere->Suivant;
  return Ajouter(ASection, LDerniere);
}

// ADerniere must be the real end of the chain, with a null Suivant. It is stored unchecked as the
// last section, and the next append links from it.
TSection* TSections::Ajouter(TSection* AChaine, TSection* ADerniere) {
  if (AChaine == nullptr) return nullptr;
  AChaine->Precedent = FDerniereSection;
  if (FDerniereSection != nullptr)
    FDerniereSection->Suivant = AChaine;
  else
    FPremiereSection = AChaine;
  FDerniereSection = ADerniere;
  return AChaine;
}

TSection* TSections::Supprimer(TSection* ASection) {
  if (ASection == nullptr) return nullptr;
  TSection* LPrecedent = ASection->Precedent;
  TSection* LSuivant = ASection->Suivant;
  if (LPrecedent != nullptr)
    LPrecedent->Suivant = LSuivant;
  else
    FPremiereSection = LSuivant;
  if (LSuivant != nullptr)
    LSuivant->Precedent = LPrecedent;
  else
    FDerniereSection = LPrecedent;
  delete ASection;
  return LPrecedent;
}

TSection* TSections::ExtraireAPartirDeSection(TSection* ASection) {
  if (ASection == nullptr) return nullptr;
  TSection* LPrecedent = ASection->Precedent;
  if (LPrecedent != nullptr)
    LPrecedent->Suivant = nullptr;
  else
    FPremiereSection = nullptr;
  // The chain keeps its inner links, so only its left end and the last section of the list change.
  // Extracting the first section leaves the list empty.
  FDerniereSection = LPrecedent;
  ASection->Precedent = nullptr;
  return ASection;
}

// TOffuscateurJavascript

void TOffuscateurJavascript::ConstruireSections(UStringView AChaine, TSections& ASections,
                                                bool ASupprimerZonesDebug) {
  TParseurCodeJs LParseur;
  LParseur.SetChaine(AChaine);
  bool LDansZone = false;
  while (LParseur.Avancer()) {
    if (ASupprimerZonesDebug && LParseur.GenreToken() == GenreOffuscateur::COMMENTAIRE) {
      // Zones do not nest: a second opening mark inside a zone is dropped like the rest, and the
      // first closing mark ends the zone. A zone left open runs to the end of the text.
      if (!LDansZone && LParseur.Token() == KDebutZoneDebugOffuscateur) {
        LDansZone = true;
        continue;
      }
      if (LDansZone && LParseur.Token() == KFinZoneDebugOffuscateur) {
        LDansZone = false;
        continue;
      }
    }
    if (LDansZone) continue;
    TSection* S = NouvelleSectionOffuscateur(LParseur.Token(), LParseur.PreToken(),
                                             LParseur.GenreToken(), LParseur.NbPreLignes() > 0);
    S->PositionInitiale = {LParseur.LigneCourante(), LParseur.ColonneCourante()};
    ASections.Ajouter(S);
  }
}

// Each call is removed by cutting the list into what precedes it, the call itself and what
// follows, then appending the last part again. "a; assert(f(x)); b" becomes "a;; b": the semicolon
// after the call stays.
void TOffuscateurJavascript::SupprimerAssert(TSections& ASections) {
  TSection* S = ASections.GetPremier();
  while (S != nullptr) {
    if (S->GenreToken != GenreOffuscateur::IDENT || S->Token != u"assert") {
      S = S->Suivant;
      continue;
    }
    TSection* N = S->Suivant;
    if (N == nullptr) return;
    TSection* P = S->Precedent;
    // "function assert(" is a definition and "x.assert(" a member of some object, so both are left
    // in place.
    if (N->Token != u"(" || EstUnOffuscateur(P, {u"function", u"."})) {
      S = N->Suivant;
      continue;
    }
    TSection* LFermante = nullptr;
    int32_t LNiveau = 1;
    // Only whole tokens count, so a parenthesis within a string or a comment has no effect. For
    // "assert(f(x))" the level goes 1, 2, 1, 0 and the search stops at the last one.
    for (TSection* x = N->Suivant; x != nullptr; x = x->Suivant) {
      if (x->GenreToken != GenreOffuscateur::SYMBOLE) continue;
      if (x->Token == u"(") ++LNiveau;
      if (x->Token == u")" && --LNiveau == 0) {
        LFermante = x;
        break;
      }
    }
    // Without a closing parenthesis the extent of the call is unknown: nothing is removed, and the
    // walk resumes after the opening one.
    if (LFermante == nullptr) {
      if (FTrace != nullptr)
        FTrace->Tracer(u"Erreur assert : " + ASections.Nom() + u" ligne " +
                           U(std::to_string(S->PositionInitiale.Ligne)) + u" colonne " +
                           U(std::to_string(S->PositionInitiale.Colonne)),
                       1);
      S = N->Suivant;
      continue;
    }
    TSection* A = LFermante->Suivant;
    // Read before the cuts below, since ExtraireAPartirDeSection makes P the last section. Ajouter
    // needs the old end to take the tail back without walking it.
    TSection* LDerniere = ASections.GetDernier();
    if (A != nullptr) {
      // The tail is detached first; otherwise LibererChaine would run past the closing parenthesis
      // and free the sections that are kept.
      LFermante->Suivant = nullptr;
      A->Precedent = nullptr;
    }
    TSection* LAppel = ASections.ExtraireAPartirDeSection(S);
    if (P == nullptr) {
      if (A != nullptr) A->NouvelleLigne = S->NouvelleLigne;
    } else if (A != nullptr && A->Token == u";") {
      A->NouvelleLigne = S->NouvelleLigne;
    } else {
      // An empty statement takes the place of the call. Without it, "if (x) assert(y)" followed by
      // a line "f()" would put f() under the if.
      TSection* LFin =
          NouvelleSectionOffuscateur(u";", u" ", GenreOffuscateur::SYMBOLE, S->NouvelleLigne);
      ASections.Ajouter(LFin, LFin);
    }
    // When nothing follows the call, A is null and Ajouter leaves the list as it is.
    ASections.Ajouter(A, LDerniere);
    TSections::LibererChaine(LAppel);
    // The walk goes on at A: an assert right after the call is seen too.
    S = A;
  }
}

// The first branch that matches decides, so their order matters. The VIDE sections have to be gone
// already, so that P is the token that really precedes S.
void TOffuscateurJavascript::ReduireBlancs(TSections& ASections) {
  for (TSection* S = ASections.GetPremier(); S != nullptr; S = S->Suivant) {
    TSection* P = S->Precedent;
    // A line break after a comment stays: it ends a "//" comment.
    auto Retirer = [S, P] {
      if (P == nullptr || P->GenreToken != GenreOffuscateur::COMMENTAIRE) S->NouvelleLigne = false;
    };
    if (P == nullptr) {
      S->PreToken.clear();
      S->NouvelleLigne = false;
    } else if (S->GenreToken == GenreOffuscateur::COMMENTAIRE ||
               S->GenreToken == GenreOffuscateur::EXPREG) {
      // A regular expression is recognised only right after "=" or "(", so it needs no blank
      // before it. The line break is not touched here.
      S->PreToken.clear();
    } else if (S->GenreToken == GenreOffuscateur::CHAINE ||
               S->GenreToken == GenreOffuscateur::OPERATEURMUL ||
               S->GenreToken == GenreOffuscateur::VIDE) {
      S->PreToken.clear();
      Retirer();
    } else if (EstUnOffuscateur(S, {u"(", u")", u"{", u"}"})) {
      S->PreToken.clear();
      Retirer();
    } else if (EstUnOffuscateur(P, {u"{", u",", u";", u"("})) {
      S->PreToken.clear();
      Retirer();
    } else if (EstOffuscateur(S, u"[")) {
      S->PreToken.clear();
    } else if (EstOffuscateur(P, u"else")) {
      // The blank keeps "else f()" from becoming "elsef()". "else {" never gets here: the branch
      // for braces has already made it "else{".
      S->PreToken = u" ";
      Retirer();
    } else if (S->NouvelleLigne && EstOffuscateur(P, u":")) {
      S->PreToken.clear();
      Retirer();
    } else if (P->GenreToken == GenreOffuscateur::OPERATEURMUL || EstSymboleColleOffuscateur(P)) {
      // Only blanks go; a line break after an operator stays. After "i++" it may be what ends the
      // statement, and "i++j" would not parse.
      S->PreToken.clear();
    } else if (EstSymboleColleOffuscateur(S)) {
      S->PreToken.clear();
      Retirer();
    } else if (S->NouvelleLigne) {
      // The line break separates the two tokens by itself, and may end a statement written without
      // a semicolon.
      S->PreToken.clear();
    } else if (!S->PreToken.empty() && S->PreToken != u" ") {
      S->PreToken = u" ";
    }
    // Puts back a blank that the branches above took away wrongly. In "a - -1" both minus signs
    // lose theirs, which would give "a--1"; the test on the pair "-", "-" restores one and the
    // result is "a- -1".
    if (P != nullptr && !S->NouvelleLigne && S->PreToken.empty() && SeFondraientOffuscateur(*P, *S))
      S->PreToken = u" ";
  }
}

void TOffuscateurJavascript::CouperLignes(TSections& ASections, int32_t ANbMaxCaracteresLigne) {
  int64_t LLongueur = 0;
  TSection* LCandidat = nullptr;
  for (TSection* S = ASections.GetPremier(); S != nullptr; S = S->Suivant) {
    if (S->NouvelleLigne)
      LLongueur = 0;
    else if (S->Precedent != nullptr && S->Precedent->GenreToken == GenreOffuscateur::SYMBOLE &&
             S->Precedent->Token == u";")
      LCandidat = S;
    int64_t LTaille = static_cast<int64_t>(S->PreToken.size() + S->Token.size());
    // Reaching the limit exactly is allowed. Without a candidate nothing is cut, however long the
    // line.
    if (LLongueur + LTaille > ANbMaxCaracteresLigne && LCandidat != nullptr) {
      LCandidat->NouvelleLigne = true;
      LLongueur = 0;
      LCandidat = nullptr;
    }
    LLongueur += LTaille;
  }
}

UString TOffuscateurJavascript::Rendre(const TSections& ASections) {
  size_t LTaille = 0;
  for (const TSection* S = ASections.GetPremier(); S != nullptr; S = S->Suivant)
    LTaille += (S->NouvelleLigne ? 2 : 0) + S->PreToken.size() + S->Token.size();
  UString LResultat;
  // The buffer is written through a bare pointer, so this size must match what the second loop
  // copies: two characters for each line break, then PreToken and Token.
  LResultat.resize(LTaille);
  char16_t* d = LResultat.data();
  for (const TSection* S = ASections.GetPremier(); S != nullptr; S = S->Suivant) {
    if (S->NouvelleLigne) {
      *d++ = u'\r';
      *d++ = u'\n';
    }
    d = std::copy(S->PreToken.begin(), S->PreToken.end(), d);
    d = std::copy(S->Token.begin(), S->Token.end(), d);
  }
  return LResultat;
}

UString TOffuscateurJavascript::OffuscerChaine(UStringView AChaine, const UString& ANomFichier,
                                               TypeOptionsOffuscation AOptions,
                                               int32_t ANbMaxCaracteresLigne) {
  TSections LSections(ANomFichier);
  ConstruireSections(AChaine, LSections, AOptions.Contient(TOO_SupprimerZoneDEBUG));
  if (AOptions.Contient(TOO_SupprimerCommentaires)) {
    for (TSection* S = LSections.GetPremier(); S != nullptr;) {
      // Read first, because Supprimer frees S.
      TSection* LSuivant = S->Suivant;
      if (S->GenreToken == GenreOffuscateur::COMMENTAIRE) LSections.Supprimer(S);
      S = LSuivant;
    }
  }
  if (FLangage == TLO_Javascript && AOptions.Contient(TOO_SupprimerAssert))
    SupprimerAssert(LSections);
  // Not for style sheets, where blanks carry meaning: "a :hover" and "a:hover" select different
  // elements.
  if (FLangage == TLO_Javascript && AOptions.Contient(TOO_SupprimerCaracteresInutile)) {
    for (TSection* S = LSections.GetPremier(); S != nullptr;) {
      TSection* LSuivant = S->Suivant;
      // A VIDE section has no text, only trailing blanks or an empty line. The token after it
      // carries its own line break, so the lines stay apart.
      if (S->GenreToken == GenreOffuscateur::VIDE) LSections.Supprimer(S);
      S = LSuivant;
    }
    ReduireBlancs(LSections);
  }
  // Comes last because it measures the text as it will be rendered, once the blanks are reduced.
  if (ANbMaxCaracteresLigne > 0) CouperLignes(LSections, ANbMaxCaracteresLigne);
  UString LResultat = Rendre(LSections);
  if (FTrace != nullptr)
    FTrace->Tracer(u"Offuscation " + ANomFichier + u" " + U(std::to_string(AChaine.size())) +
                       u"->" + U(std::to_string(LResultat.size())),
                   1);
  return LResultat;
}

std::unique_ptr<TMemoryStream> TOffuscateurJavascript::OffuscerStream(
    const UString& ANomFichier, TStream& AFlux, TypeOptionsOffuscation AOptions,
    int32_t ANbMaxCaracteresLigne) {
  // A negative remainder is taken as 0; cast to size_t it would ask for a huge buffer.
  std::string LOctets(static_cast<size_t>(std::max<int64_t>(AFlux.Restant(), 0)), '\0');
  if (!LOctets.empty()) AFlux.ReadBuffer(LOctets.data(), static_cast<int64_t>(LOctets.size()));
  // Only a view of LOctets, which must stay alive and unchanged until the text is decoded.
  std::string_view LTexte = LOctets;
  if (LTexte.starts_with("\xEF\xBB\xBF")) LTexte.remove_prefix(3);
  UString LResultat =
      OffuscerChaine(DepuisUtf8(LTexte), ANomFichier, AOptions, ANbMaxCaracteresLigne);
  // The mark is written whether or not the input had one.
  std::string LSortie = "\xEF\xBB\xBF" + VersUtf8(LResultat);
  auto LFlux = std::make_unique<TMemoryStream>();
  LFlux->WriteBuffer(LSortie.data(), static_cast<int64_t>(LSortie.size()));
  // Writing leaves the position at the end; the caller is to read from the start.
  LFlux->SetPosition(0);
  return LFlux;
}

}  // namespace tessaron
