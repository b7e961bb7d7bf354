// Random texts and text checks.
#include "database/Codage.h"

#include <algorithm>
#include <set>

#include "database/SourceAleatoire.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"

namespace tessaron {

namespace {

constexpr TypePwdChar CdClasses[] = {tcNum, tcLet, tcMin, tcMaj, tcSpe};

char16_t CdTirerCaractere(const UString& ATexte) {
  return ATexte[TirerEntierAleatoire(static_cast<uint32_t>(ATexte.size()))];
}

UString CdSansObligatoires(int32_t ANombre, bool ASansRepetition, TypesPwdChar APossibles) {
  UString LReserve;
  for (TypePwdChar c : CdClasses)
    if (APossibles.Contient(c)) LReserve += TCustomCodage::CaracteresTirage(c);
  const size_t LNombre = static_cast<size_t>(ANombre);
  if (LReserve.empty() || (ASansRepetition && LReserve.size() < LNombre))
    throw EArgumentException(
        Format(RS_CodageReserveTropPetite, {int64_t(ANombre), int64_t(LReserve.size())}));
  UString r;
  r.reserve(LNombre);
  while (r.size() < LNombre) {
    const size_t i = TirerEntierAleatoire(static_cast<uint32_t>(LReserve.size()));
    r += LReserve[i];
    if (ASansRepetition) LReserve.erase(i, 1);
  }
  return r;
}

UString CdAvecObligatoires(int32_t ANombre, bool ASansRepetition, TypesPwdChar APossibles,
                           TypesPwdChar AObligatoires, const TypeOccurences& AOccurencesMax) {
  std::array<UString, 5> LTextes;
  TypeOccurences LRestes = AOccurencesMax;
  std::vector<TypePwdChar> LObligatoires, LUtilisables;
  TypesPwdChar LNonTirees = AObligatoires;
  size_t LNbNonTirees = 0;
  for (TypePwdChar c : CdClasses) {
    LTextes[c] = UString(TCustomCodage::CaracteresTirage(c));
    if (AObligatoires.Contient(c)) {
      LObligatoires.push_back(c);
      ++LNbNonTirees;
    }
    // A class allowed no character at all is never drawn from.
    if ((AObligatoires.Contient(c) || APossibles.Contient(c)) && LRestes[c] != 0)
      LUtilisables.push_back(c);
  }
  auto LRetirer = [](std::vector<TypePwdChar>& L, TypePwdChar c) {
    L.erase(std::remove(L.begin(), L.end(), c), L.end());
  };
  UString r;
  for (int32_t p = 0; p < ANombre; ++p) {
    if (LNbNonTirees == static_cast<size_t>(ANombre - p)) {
      for (TypePwdChar c : CdClasses)
        if (LNonTirees.Contient(c) && !LTextes[c].empty()) r += CdTirerCaractere(LTextes[c]);
      return r;
    }
    if (LUtilisables.empty()) return r;
    const TypePwdChar c =
        LUtilisables[TirerEntierAleatoire(static_cast<uint32_t>(LUtilisables.size()))];
    UString& LTexte = LTextes[c];
    const size_t i = TirerEntierAleatoire(static_cast<uint32_t>(LTexte.size()));
    r += LTexte[i];
    if (LNonTirees.Contient(c)) {
      LNonTirees.Exclure(c);
      --LNbNonTirees;
    }
    if (LRestes[c] != -1) --LRestes[c];
    if (ASansRepetition) LTexte.erase(i, 1);
    if (LRestes[c] == 0 || LTexte.empty()) {
      LRetirer(LObligatoires, c);
      LRetirer(LUtilisables, c);
    }
    if (LObligatoires.empty()) return r;
  }
  return r;
}

}  // namespace

UStringView TCustomCodage::CaracteresTirage(TypePwdChar AClasse) {
  switch (AClasse) {
    case tcNum:
      return u"23456789";
    case tcLet:
      return u"abcdefghjkmnpqrstuvwxyzABCDEFGHJKMNPQRSTUVWXYZ";
    case tcMin:
      return u"abcdefghjkmnpqrstuvwxyz";
    case tcMaj:
      return u"ABCDEFGHJKMNPQRSTUVWXYZ";
    case tcSpe:
      return u"&$*%!?#@+=";
  }
  return {};
}

UStringView TCustomCodage::CaracteresVerification(TypePwdChar AClasse) {
  switch (AClasse) {
    case tcNum:
      return u"0123456789";
    case tcLet:
      return u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    case tcMin:
      return u"abcdefghijklmnopqrstuvwxyz";
    case tcMaj:
      return u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    case tcSpe:
      return {};
  }
  return {};
}

UString TCustomCodage::GetRandomString(int32_t ANombreCaracteres, bool ASansRepetition,
                                       TypesPwdChar APossibles, TypesPwdChar AObligatoires,
                                       const TypeOccurences& AOccurencesMax) {
  if (ANombreCaracteres <= 0) return {};
  if (AObligatoires.EstVide())
    return CdSansObligatoires(ANombreCaracteres, ASansRepetition, APossibles);
  return CdAvecObligatoires(ANombreCaracteres, ASansRepetition, APossibles, AObligatoires,
                            AOccurencesMax);
}

UString TCustomCodage::GetRandomString(int32_t ANombreCaracteres, bool ASansRepetition,
                                       TypesPwdChar APossibles, TypesPwdChar AObligatoires) {
  return GetRandomString(ANombreCaracteres, ASansRepetition, APossibles, AObligatoires,
                         KOccurencesSansLimite);
}

bool TCustomCodage::VerifierString(UStringView AString, int32_t ANbCaracteresMin,
                                   bool ASansRepetition, TypesPwdChar AObligatoires,
                                   const std::vector<UString>& AChainesInterdites,
                                   const TypeOccurences& AOccurencesMin,
                                   TypesPwdChar& AErrTypesManquants, bool& AErrTropCourt,
                                   bool& AErrRepetitions, bool& AErrChaines) {
  AErrTypesManquants = {};
  AErrTropCourt = static_cast<int64_t>(AString.size()) < ANbCaracteresMin;
  AErrRepetitions = false;
  if (ASansRepetition) {
    std::set<char16_t> LVus;
    for (char16_t c : AString)
      if (!LVus.insert(c).second) AErrRepetitions = true;
  }
  if (!AObligatoires.EstVide()) {
    TypeOccurences LNombres = {0, 0, 0, 0, 0};
    for (char16_t x : AString) {
      bool LClasse = false;
      for (TypePwdChar c : {tcNum, tcLet, tcMin, tcMaj})
        if (CaracteresVerification(c).find(x) != UStringView::npos) {
          ++LNombres[c];
          LClasse = true;
        }
      if (!LClasse) ++LNombres[tcSpe];
    }
    // Indexed by position, so that the bound of the counts is the loop's.
    for (size_t i = 0; i < LNombres.size(); ++i) {
      const auto c = static_cast<TypePwdChar>(i);
      if (AObligatoires.Contient(c) && LNombres[i] == 0) AErrTypesManquants.Inclure(c);
      if (AOccurencesMin[i] != -1 && LNombres[i] < AOccurencesMin[i]) AErrTypesManquants.Inclure(c);
    }
  }
  AErrChaines = false;
  const UString LMaj = MajusculesLocale(AString);
  for (const UString& s : AChainesInterdites)
    if (MajusculesLocale(s) == LMaj) AErrChaines = true;
  return AErrTypesManquants.EstVide() && !AErrTropCourt && !AErrRepetitions && !AErrChaines;
}

}  // namespace tessaron
