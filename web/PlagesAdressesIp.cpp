#include "web/PlagesAdressesIp.h"

namespace tessaron {

namespace {

std::unique_ptr<TIPAddress> CopiePai(const TIPAddress* AAdresse) {
  return AAdresse ? std::make_unique<TIPAddress>(AAdresse->Address()) : nullptr;
}

uint32_t OrdreHotePai(const TIPAddress& AAdresse) {
  return TIPAddress::NetworkToHostOrder(AAdresse.Address());
}

UStringView RogneEspacesPai(UStringView ATexte) {
  while (!ATexte.empty() && ATexte.front() <= u' ') ATexte.remove_prefix(1);
  while (!ATexte.empty() && ATexte.back() <= u' ') ATexte.remove_suffix(1);
  return ATexte;
}

}  // namespace

bool TPlageAdressesIp::Initialiser(const TIPAddress* AAdresse) {
  return Initialiser(AAdresse, AAdresse);
}

bool TPlageAdressesIp::Initialiser(const TIPAddress* ADebut, const TIPAddress* AFin) {
  FDebut = CopiePai(ADebut);
  FFin = CopiePai(AFin);
  return FDebut && FFin;
}

bool TPlageAdressesIp::Initialiser(UStringView ATexte) {
  const size_t LTiret = ATexte.find(u'-');
  if (LTiret == UStringView::npos) {
    FDebut = TIPAddress::Parse(ATexte);
    FFin = CopiePai(FDebut.get());
  } else {
    FDebut = TIPAddress::Parse(ATexte.substr(0, LTiret));
    FFin = TIPAddress::Parse(ATexte.substr(LTiret + 1));
  }
  return FDebut && FFin;
}

UString TPlageAdressesIp::EnChaine() const {
  if (!FDebut || !FFin) return u"\"\"";
  if (FDebut->Address() == FFin->Address()) return FDebut->ToString();
  return FDebut->ToString() + u"-" + FFin->ToString();
}

bool TPlageAdressesIp::Contient(const TIPAddress* AAdresse) const {
  if (!FDebut || !FFin || !AAdresse) return false;
  const uint32_t a = OrdreHotePai(*AAdresse);
  return OrdreHotePai(*FDebut) <= a && a <= OrdreHotePai(*FFin);
}

bool TPlagesAdressesIp::Initialiser(UStringView ATexte) {
  Vider();
  bool LToutes = true;
  UStringView LReste = ATexte;
  while (!LReste.empty()) {
    const size_t p = LReste.find(u';');
    const UStringView LMorceau = p == UStringView::npos ? LReste : LReste.substr(0, p);
    LReste = p == UStringView::npos ? UStringView{} : RogneEspacesPai(LReste.substr(p + 1));
    auto LPlage = std::make_unique<TPlageAdressesIp>();
    if (!LPlage->Initialiser(LMorceau)) LToutes = false;
    Ajouter(std::move(LPlage));
  }
  return LToutes;
}

UString TPlagesAdressesIp::EnChaine() const {
  UString r;
  for (const auto& p : FPlages) r += p->EnChaine() + u";";
  return r;
}

bool TPlagesAdressesIp::Contient(const TIPAddress* AAdresse) const {
  for (const auto& p : FPlages)
    if (p->Contient(AAdresse)) return true;
  return false;
}

}  // namespace tessaron
