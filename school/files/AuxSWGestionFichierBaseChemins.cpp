// The resolution of the base-file paths and names sent from outside.
#include "school/files/AuxSWGestionFichierBaseChemins.h"

#include "database/CheminsAnnexesBase.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/systeme/CvPath.h"
#include "school/model/settings/GestionnaireRepertoires.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_CHBCheminSansCode,
                  u"Chemin refusé (%s) : il ne désigne aucun répertoire déclaré");
TS_RESOURCESTRING(RS_CHBCodeInconnu, u"Répertoire inconnu (%s)");
TS_RESOURCESTRING(RS_CHBNomRefuse, u"Nom de fichier refusé (%s)");
TS_RESOURCESTRING(RS_CHBNomTropLong,
                  u"Nom de fichier trop long (%0:d octets, %1:d au plus : les sauvegardes, "
                  u"archives et fichiers temporaires en dérivent le leur) : choisissez un nom "
                  u"plus court ; rien n'a été modifié");

// What a name the console gives may take, in UTF-8 bytes: a file name holds
// 255 (NAME_MAX), and the server derives longer ones from it (backups,
// archives, temporary files).
constexpr size_t KOctetsNomMax = 200;

bool EstSeparateurCHB(char16_t c) {
  return c == u'\\' || c == u'/';
}

// The folder without its trailing separators ("/" kept alone).
UString SansSeparateurFinalCHB(UString AChemin) {
  while (AChemin.size() > 1 && EstSeparateurCHB(AChemin.back())) AChemin.pop_back();
  return AChemin;
}

}  // namespace

TCheminsFichiersBase::TCheminsFichiersBase(IPtr<IGestionnaireRepertoire> AGestionnaire)
    : FGestionnaire(std::move(AGestionnaire)) {}

// Only the form is checked here, not whether the code is declared. In "|BASE|\x.qrv" the second
// bar is at index 5, so substr(1, 4) gives "BASE". A missing first or second bar, or an empty code
// as in "||x", gives an empty string, which callers take as "no code".
UString TCheminsFichiersBase::Code(const UString& ACheminRelatif) {
  if (ACheminRelatif.size() < 2 || ACheminRelatif[0] != u'|') return {};
  const size_t LFin = ACheminRelatif.find(u'|', 1);
  if (LFin == UString::npos || LFin == 1) return {};
  return ACheminRelatif.substr(1, LFin - 1);
}

UString TCheminsFichiersBase::Repertoire(const UString& ACode) const {
  UString LChemin;
  if (FGestionnaire && !ACode.empty()) FGestionnaire->GetRepertoire(ACode, LChemin);
  // An empty LChemin covers three cases with one error: no manager, an empty code, and a code for
  // which the manager filled in nothing.
  if (LChemin.empty()) throw ECheminRefuse(Format(RS_CHBCodeInconnu, {ACode}));
  return SansSeparateurFinalCHB(AvecObliques(LChemin));
}

UString TCheminsFichiersBase::Absolu(const UString& ACheminRelatif) const {
  const UString LCode = Code(ACheminRelatif);
  if (LCode.empty()) throw ECheminRefuse(Format(RS_CHBCheminSansCode, {ACheminRelatif}));
  const UString LRepertoire = Repertoire(LCode);
  // The 2 counts the two bars: for "|BASE|\x.qrv" the rest starts at index 6, as "\x.qrv".
  UString LReste = ACheminRelatif.substr(LCode.size() + 2);
  // One separator after the code belongs to it; a second would make the rest rooted.
  if (!LReste.empty() && EstSeparateurCHB(LReste[0])) LReste.erase(0, 1);
  return TPath::CheminVerifie(LRepertoire, AvecObliques(LReste));
}

void TCheminsFichiersBase::VerifierLongueurNom(const UString& ANom) {
  // Bytes are counted, not characters: 150 "é" take 300 bytes in UTF-8 and are refused.
  const size_t LOctets = VersUtf8(ANom).size();
  if (LOctets > KOctetsNomMax)
    throw ECheminRefuse(Format(
        RS_CHBNomTropLong, {static_cast<int32_t>(LOctets), static_cast<int32_t>(KOctetsNomMax)}));
}

UString TCheminsFichiersBase::JoindreNom(const UString& ARepertoire, const UString& ANom) {
  // "." and ".." contain no separator, so the loop below would let them through, yet they denote
  // the folder itself and its parent.
  bool LRefuse = ANom.empty() || ANom == u"." || ANom == u"..";
  for (char16_t c : ANom)
    if (EstSeparateurCHB(c) || c == u':' || c == 0) LRefuse = true;
  if (LRefuse) throw ECheminRefuse(Format(RS_CHBNomRefuse, {ANom}));
  VerifierLongueurNom(ANom);
  return TPath::CheminVerifie(SansSeparateurFinalCHB(AvecObliques(ARepertoire)), ANom);
}

// Does the reverse of Absolu for display or replies. Without a manager, or when the result carries
// no code, the path comes back exactly as received, so a caller may still get an absolute path.
UString TCheminsFichiersBase::Relatif(const UString& AAbsolu) const {
  if (!FGestionnaire) return AAbsolu;
  UString r;
  FGestionnaire->RemplacerCheminParCode(AvecObliques(AAbsolu), r);
  if (Code(r).empty()) return AAbsolu;
  // Starts just after the second bar, leaving the code untouched: "|BASE|/a/b.qrv" becomes
  // "|BASE|\a\b.qrv".
  for (size_t i = Code(r).size() + 2; i < r.size(); ++i)
    if (r[i] == u'/') r[i] = u'\\';
  return r;
}

}  // namespace tessaron
