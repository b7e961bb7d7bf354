// The display queries of pupils.
#include "school/queries/life/RequetesVisuEleve.h"

#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/noyau/OutilsChaine.h"

namespace tessaron {

namespace {

// UTF-16 writes characters beyond U+FFFF as two units, a high one from D800 to DBFF followed by a
// low one from DC00 to DFFF. The helpers below use these two tests to avoid cutting such a pair.
bool EstSurrogatHautEleve(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool EstSurrogatBasEleve(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

// Characters, a surrogate pair counting one.
size_t NombreCaracteres(UStringView ATexte) {
  size_t n = 0;
  // Counts each unit except a low one that directly follows a high one. An unpaired half therefore
  // counts as one character.
  for (size_t k = 0; k < ATexte.size(); ++k)
    if (!(k > 0 && EstSurrogatBasEleve(ATexte[k]) && EstSurrogatHautEleve(ATexte[k - 1]))) ++n;
  return n;
}

UString RognerEleve(UStringView ATexte) {
  return UString(Rogner(ATexte));
}

// The first character in upper case (a surrogate pair kept whole); empty
// for an empty text.
UString InitialeEleve(UStringView ATexte) {
  if (ATexte.empty()) return {};
  // The size test comes first so that the second unit is not read in a one-unit text.
  const size_t n =
      ATexte.size() > 1 && EstSurrogatHautEleve(ATexte[0]) && EstSurrogatBasEleve(ATexte[1]) ? 2
                                                                                             : 1;
  return MajusculesLocale(ATexte.substr(0, n));
}

// The lower-case copy of the text, of its length: a character whose lower
// case takes another length stays as it is, so positions match.
UString MinusculesMemeLongueur(UStringView ATexte) {
  UString r = MinusculesLocale(ATexte);
  // Usual case: the whole text keeps its length and is returned at once. Otherwise it is rebuilt
  // character by character below.
  if (r.size() == ATexte.size()) return r;
  r.clear();
  for (size_t k = 0; k < ATexte.size(); ++k) {
    const size_t n = k + 1 < ATexte.size() && EstSurrogatHautEleve(ATexte[k]) &&
                             EstSurrogatBasEleve(ATexte[k + 1])
                         ? 2
                         : 1;
    const UStringView c = ATexte.substr(k, n);
    const UString m = MinusculesLocale(c);
    // A character whose lower case has another length is copied unchanged, which keeps r aligned
    // with ATexte.
    r += m.size() == n ? UStringView(m) : c;
    // With the loop's own increment, this steps over both halves of a pair; for a single unit it
    // adds 0.
    k += n - 1;
  }
  return r;
}

// "Nom Prenom" with the space only when the second is not empty.
UString AvecSuivant(UStringView APremier, UStringView ASuivant) {
  UString r(APremier);
  // A missing second part leaves no trailing space. A missing first part does leave a leading one,
  // which the final trim in FormaterNom removes.
  if (!ASuivant.empty()) {
    r += u' ';
    r += ASuivant;
  }
  return r;
}

// The dd/mm/yyyy settings of the French locale, built once.
const TParametresDate& ParametresDateFrancais() {
  static const TParametresDate LParametres = ParametresDatePourLocale("fr_FR");
  return LParametres;
}

}  // namespace

// Keeps the stored character at the start and after a hyphen, and lowers the rest: "JEAN-PIERRE
// MARIE" gives "Jean-Pierre". Capitals are kept, not created, so "jean" stays "jean".
UString TRequetesVisuEleve::PremierPrenomFormatte(const TypeEleve& AEleve) {
  const UString& p = AEleve.Prenom;
  if (p.empty()) return {};
  // The loop reads p and m at the same index, so the lower-case copy must have exactly the length
  // of the original.
  const UString m = MinusculesMemeLongueur(p);
  UString r;
  for (size_t k = 0; k < p.size(); ++k) {
    // Positions count from 1: a space from the fourth one on ends the name.
    if (k >= 3 && m[k] == u' ') break;
    // The test on k == 0 comes first and keeps m[k - 1] from being read before the start of the
    // text.
    r += k == 0 || m[k - 1] == u'-' ? p[k] : m[k];
  }
  return r;
}

// Builds the parts once, then lets AMode choose how to join them. The lambdas run only in the
// chosen case, and the closing trim tidies up after absent parts.
UString TRequetesVisuEleve::FormaterNom(const TypeEleve& AEleve, TypeModeNomEtPrenom AMode) {
  UString LCivilite;
  if (FVisuCivilite) FVisuCivilite->GetLibelle(AEleve.NumeroCivilite, LCivilite);
  // The separating space belongs to the prefix, so the Civ forms need no test of their own when
  // the pupil has no civility.
  const UString LPrefixe = LCivilite.empty() ? UString() : LCivilite + u" ";
  const UString& n = AEleve.Nom;
  const UString& p = AEleve.Prenom;
  const auto LNomPrenom = [&] { return AvecSuivant(n, p); };
  // Without a first name the initial, its full stop and the space all disappear, leaving the name
  // alone.
  const auto LNomIPrenom = [&] { return p.empty() ? n : n + u" " + InitialeEleve(p) + u"."; };
  const auto LIPrenomNom = [&] { return p.empty() ? n : InitialeEleve(p) + u". " + n; };
  const auto LPrenomNom = [&] { return AvecSuivant(p, n); };
  const auto LPrenoms = [&] {
    // The inner trim prevents a double space when a middle name is missing: "Anne", an empty
    // Prenom2 and "Luc" give "Anne Luc". The outer trim handles an empty first or last part.
    return RognerEleve(p + u" " + RognerEleve(AEleve.Prenom2 + u" " + AEleve.Prenom3));
  };
  const auto LNomPrenoms = [&] { return RognerEleve(n + u" " + LPrenoms()); };
  UString r;
  switch (AMode) {
    case MNP_Nom:
      r = n;
      break;
    case MNP_Civ_Nom:
      r = LPrefixe + n;
      break;
    case MNP_Prenom:
      r = p;
      break;
    case MNP_Nom_Prenom:
      r = LNomPrenom();
      break;
    case MNP_Civ_Nom_Prenom:
      r = LPrefixe + LNomPrenom();
      break;
    case MNP_Nom_IPrenom:
      r = LNomIPrenom();
      break;
    case MNP_Civ_Nom_IPrenom:
      r = LPrefixe + LNomIPrenom();
      break;
    case MNP_INom_IPrenom:
      r = InitialeEleve(n) + InitialeEleve(p);
      // A lone initial takes a full stop, as in "D.", while two stand as "DA". Counting characters
      // rather than units lets an initial made of a surrogate pair count as one.
      if (NombreCaracteres(r) == 1) r += u'.';
      break;
    case MNP_IPrenom_Nom:
      r = LIPrenomNom();
      break;
    case MNP_Civ_IPrenom_Nom:
      r = LPrefixe + LIPrenomNom();
      break;
    case MNP_Prenom_Nom:
      r = LPrenomNom();
      break;
    case MNP_Civ_Prenom_Nom:
      r = LPrefixe + LPrenomNom();
      break;
    case MNP_1er_Prenom:
      r = p;
      break;
    case MNP_2eme_Prenom:
      r = AEleve.Prenom2;
      break;
    case MNP_3eme_Prenom:
      r = AEleve.Prenom3;
      break;
    case MNP_Prenoms:
      r = LPrenoms();
      break;
    case MNP_Nom_Prenoms:
      r = LNomPrenoms();
      break;
    case MNP_Civ_Nom_Prenoms:
      r = LPrefixe + LNomPrenoms();
      break;
    case MNP_Nom_PremierPrenomFormatte:
      r = p.empty() ? n : n + u" " + PremierPrenomFormatte(AEleve);
      break;
    case MNP_PremierPrenomFormatte_Nom:
      r = p.empty() ? n : PremierPrenomFormatte(AEleve) + u" " + n;
      break;
    case MNP_1er_PrenomFormatte: {
      // Trimmed first, since a leading space would otherwise make the part before the first space
      // empty. With no space, find returns npos and substr takes the whole text. Unlike
      // PremierPrenomFormatte, this keeps the case and cuts at any space: "LE ROY" gives "LE".
      const UString t = RognerEleve(p);
      r = t.substr(0, t.find(u' '));
      break;
    }
    default:
      break;  // a form beyond the last (from a client): empty
  }
  // Removes what absent parts leave behind, such as the prefix's space when a civility stands
  // before an empty name.
  return RognerEleve(r);
}

// Null covers both an absent pupils' table and an unknown pupil; the public methods below turn it
// into an empty text.
const TypeEleve* TRequetesVisuEleve::Eleve(uint32_t AEleve) const {
  return FEleves ? FEleves->TrouverArticle(AEleve) : nullptr;
}

UString TRequetesVisuEleve::NomEleve(uint32_t AEleve, TypeModeNomEtPrenom AMode) {
  const TypeEleve* e = Eleve(AEleve);
  return e ? FormaterNom(*e, AMode) : UString();
}

UString TRequetesVisuEleve::GetDateNaissance(uint32_t AEleve) {
  const TypeEleve* e = Eleve(AEleve);
  // A date of 0 stands for no birth date. It and dates outside the limits are turned away before
  // formatting, so they show as empty rather than as a made-up day.
  if (!e || e->InfoNaissance.Date.Valeur == 0 || !DateDansLimites(e->InfoNaissance.Date)) return {};
  return FormaterDate(u"dd/mm/yyyy", e->InfoNaissance.Date, ParametresDateFrancais());
}

UString TRequetesVisuEleve::GetCivilite(uint32_t AEleve) {
  const TypeEleve* e = Eleve(AEleve);
  UString r;
  if (e && FVisuCivilite) FVisuCivilite->GetLibelle(e->NumeroCivilite, r);
  return r;
}

// The pointer to member names which field of the coordinates to return, so the five getters below
// share one check.
UString TRequetesVisuEleve::LigneAdresse(uint32_t AEleve, UString TypeCoordonnees::*AChamp) const {
  // A pupil found by Eleve also proves that FEleves is not null, which the next line depends on.
  if (!Eleve(AEleve)) return {};
  return FEleves->GetCoordonnees(AEleve).*AChamp;
}

UString TRequetesVisuEleve::GetAdresse1(uint32_t AEleve) {
  return LigneAdresse(AEleve, &TypeCoordonnees::Adresse1);
}
UString TRequetesVisuEleve::GetAdresse2(uint32_t AEleve) {
  return LigneAdresse(AEleve, &TypeCoordonnees::Adresse2);
}
UString TRequetesVisuEleve::GetAdresse3(uint32_t AEleve) {
  return LigneAdresse(AEleve, &TypeCoordonnees::Adresse3);
}
UString TRequetesVisuEleve::GetAdresse4(uint32_t AEleve) {
  return LigneAdresse(AEleve, &TypeCoordonnees::Adresse4);
}
UString TRequetesVisuEleve::GetCodePostal(uint32_t AEleve) {
  return LigneAdresse(AEleve, &TypeCoordonnees::CodePostal);
}

// Here the pointer designates a method of FVisuCoordonnees, called with the pupil's coordinates
// number. The town, department code and country come through that object, whereas LigneAdresse
// reads its texts directly from the coordinates.
UString TRequetesVisuEleve::TexteCoordonnees(
    uint32_t AEleve, void (TRequetesVisuCoordonnees::*AOperation)(uint32_t, UString&)) {
  const TypeEleve* e = Eleve(AEleve);
  UString r;
  if (e && FVisuCoordonnees) (FVisuCoordonnees->*AOperation)(e->NumeroCoordonnees, r);
  return r;
}

UString TRequetesVisuEleve::GetVille(uint32_t AEleve) {
  return TexteCoordonnees(AEleve, &TRequetesVisuCoordonnees::GetVille);
}
UString TRequetesVisuEleve::GetCodeDepartement(uint32_t AEleve) {
  return TexteCoordonnees(AEleve, &TRequetesVisuCoordonnees::GetCodeDepartement);
}
UString TRequetesVisuEleve::GetPays(uint32_t AEleve) {
  return TexteCoordonnees(AEleve, &TRequetesVisuCoordonnees::GetPays);
}

}  // namespace tessaron
