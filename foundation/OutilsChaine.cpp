// Shared string operations.
#include "foundation/OutilsChaine.h"

#include <utility>

#include "foundation/Exceptions.h"
#include "foundation/Ressources.h"

namespace tessaron {

int DernierePositionCaractere(char16_t ACaractere, UStringView ATexte) {
  size_t p = ATexte.rfind(ACaractere);
  return p == UStringView::npos ? 0 : static_cast<int>(p) + 1;
}

int DernierePosition(UStringView ASousTexte, UStringView ATexte) {
  if (ASousTexte.empty()) return 0;
  size_t p = ATexte.rfind(ASousTexte);
  return p == UStringView::npos ? 0 : static_cast<int>(p) + 1;
}

UString CompleterADroite(UStringView ATexte, int ALargeur) {
  UString r(ATexte);
  if (ALargeur > 0 && r.size() < static_cast<size_t>(ALargeur)) r.resize(static_cast<size_t>(ALargeur), u' ');
  return r;
}

void SupprimerCaracteres(UString& ATexte, UStringView ACaracteres) {
  std::erase_if(ATexte, [&](char16_t c) { return ACaracteres.find(c) != UStringView::npos; });
}

namespace {
UString Extraire(UString& ATexte, size_t APosition, size_t ALongueur) {
  if (APosition == UString::npos) return std::exchange(ATexte, UString());
  UString r = ATexte.substr(0, APosition);
  ATexte.erase(0, APosition + ALongueur);
  return r;
}
}  // namespace

UString ExtraireJusquA(UString& ATexte, char16_t ASeparateur) {
  return Extraire(ATexte, ATexte.find(ASeparateur), 1);
}

UString ExtraireJusquA(UString& ATexte, UStringView ASeparateur) {
  size_t p = ASeparateur.empty() ? UString::npos : ATexte.find(ASeparateur);
  return Extraire(ATexte, p, ASeparateur.size());
}

bool ContientCaractere(char16_t ACaractere, UStringView ATexte) {
  return ATexte.find(ACaractere) != UStringView::npos;
}

void AjouterAvecSeparateur(UString& ATexte, UStringView AAjout, UStringView ASeparateur) {
  if (!ATexte.empty()) ATexte += ASeparateur;
  ATexte += AAjout;
}

void AjouterLigne(UString& ATexte, UStringView ALigne) { AjouterAvecSeparateur(ATexte, ALigne, u"\r\n"); }

std::vector<UString> Decouper(UStringView ATexte, UStringView ASeparateur, int ANombre) {
  std::vector<UString> r;
  if (ANombre == 0) return r;
  size_t LDebut = 0;
  while (!ASeparateur.empty() && (ANombre < 0 || r.size() + 1 < static_cast<size_t>(ANombre))) {
    size_t p = ATexte.find(ASeparateur, LDebut);
    if (p == UStringView::npos) break;
    r.emplace_back(ATexte.substr(LDebut, p - LDebut));
    LDebut = p + ASeparateur.size();
  }
  r.emplace_back(ATexte.substr(LDebut));
  return r;
}

UString Joindre(UStringView ASeparateur, const std::vector<UString>& ATextes) {
  UString r;
  for (size_t i = 0; i < ATextes.size(); ++i) {
    if (i) r += ASeparateur;
    r += ATextes[i];
  }
  return r;
}

UString EncoderListe(const std::vector<UString>& ATextes, char16_t ASeparateur,
                     char16_t AEchappement) {
  UString r;
  for (const UString& t : ATextes) {
    for (char16_t c : t) {
      if (c == ASeparateur || c == AEchappement) r += AEchappement;
      r += c;
    }
    r += ASeparateur;
  }
  return r;
}

std::vector<UString> DecoderListe(UStringView ATexte, char16_t ASeparateur, char16_t AEchappement) {
  std::vector<UString> r;
  UString LCourant;
  bool LEnCours = false;
  for (size_t i = 0; i < ATexte.size(); ++i) {
    char16_t c = ATexte[i];
    if (c == AEchappement) {
      if (i + 1 >= ATexte.size()) throw Exception(Charger(RS_ChaineTronquee));
      LCourant += ATexte[++i];
      LEnCours = true;
    } else if (c == ASeparateur) {
      r.push_back(std::move(LCourant));
      LCourant.clear();
      LEnCours = false;
    } else {
      LCourant += c;
      LEnCours = true;
    }
  }
  if (LEnCours) throw Exception(Charger(RS_ChaineTronquee));
  return r;
}

UString NormaliserSelonEncodage(UStringView ATexte, TEncodage AEncodage) {
  return AEncodage.Decoder(AEncodage.Encoder(ATexte));
}

UString NomFichierValide(UStringView ATexte) {
  UString r = NormaliserSelonEncodage(ATexte, TEncodage::ASCII());
  for (char16_t& c : r)
    if (c == u' ') c = u'_';
  SupprimerCaracteres(r, u"?*,\"~/\\<>:|");
  return r;
}

UString NormaliserPourComparaison(UStringView ATexte, int AMode) {
  switch (AMode) {
    case 1: return MinusculesLocale(ATexte);
    case 3: return NormaliserSelonEncodage(MinusculesLocale(ATexte), TEncodage::ASCII());
    default: return UString(ATexte);
  }
}

}  // namespace tessaron
