// Parameter descriptions and their lists: finding a value in a call,
// delegating to the serialiser, and their own serialised form.
#include "foundation/services/InfoParametreServiceInvocable.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/services/Ressources.h"
#include "foundation/services/SerialisateurParametreOutils.h"

namespace tessaron {

using outils_serialisateurs::Objet;
using outils_serialisateurs::VerifierCompte;

namespace {

// Describes the parameters of service methods and the lists that hold them. A description finds
// the address of its value in a call frame through FIndiceCadre and passes work on the value
// itself to its serialiser, which it reaches through Serialisateur(). A list may own its
// descriptions or only borrow them, and Vider is the one place where they are deleted. A list and
// its descriptions are written and read field by field, so Serialiser and Deserialiser must keep
// the same order. Reading restores neither the frame index nor the local type: the caller sets
// them before any call is marshalled.
bool MemeNom(const UString& a, const UString& b) {
  return EgalMajusculesLocale(a, b);
}

}  // namespace

// ---------------------------------------------------------------------------
// Lists of descriptions

TypeListeInfoParametresServiceInvocable& TypeListeInfoParametresServiceInvocable::operator=(
    const TypeListeInfoParametresServiceInvocable& AAutre) {
  // Without this test, Vider would clear the very vector about to be copied.
  if (this == &AAutre) return *this;
  // Must run while FProprietaireInfoParametres still holds the old value: an owning list frees its
  // descriptions here, before their pointers are overwritten.
  Vider();
  FInfoParametres = AAutre.FInfoParametres;
  // Two owners would delete the same descriptions twice. The copy is therefore valid only while
  // the source keeps its descriptions.
  FProprietaireInfoParametres = false;
  return *this;
}

TypeListeInfoParametresServiceInvocable::TypeListeInfoParametresServiceInvocable(
    TypeListeInfoParametresServiceInvocable&& AAutre) noexcept
    : FInfoParametres(std::move(AAutre.FInfoParametres)),
      FProprietaireInfoParametres(std::exchange(AAutre.FProprietaireInfoParametres, false)) {
  // A moved-from vector is valid but its content is unspecified; clearing it leaves the source an
  // empty list that owns nothing.
  AAutre.FInfoParametres.clear();
}

TypeListeInfoParametresServiceInvocable& TypeListeInfoParametresServiceInvocable::operator=(
    TypeListeInfoParametresServiceInvocable&& AAutre) noexcept {
  if (this == &AAutre) return *this;
  Vider();
  FInfoParametres = std::move(AAutre.FInfoParametres);
  AAutre.FInfoParametres.clear();
  // Taken over only after Vider, which needed the previous flag to decide whether to delete the
  // old descriptions.
  FProprietaireInfoParametres = std::exchange(AAutre.FProprietaireInfoParametres, false);
  return *this;
}

// With 3 descriptions present and ANombre 2, returns 3 and the new ones sit at 3 and 4. Zero or a
// negative number adds nothing and returns the current count.
int32_t TypeListeInfoParametresServiceInvocable::CreerInfoParametres(int32_t ANombre) {
  auto LPremier = Nombre();
  // All at once; one at a time, the vector grows as usual.
  if (ANombre > 1) FInfoParametres.reserve(FInfoParametres.size() + static_cast<size_t>(ANombre));
  for (int32_t i = 0; i < ANombre; ++i)
    FInfoParametres.push_back(new TInfoParametreServiceInvocable);
  return LPremier;
}

// An owning list will delete AInfo in Vider, so add to it only a description that nothing else
// frees.
void TypeListeInfoParametresServiceInvocable::AjouterInfoParametre(
    TInfoParametreServiceInvocable* AInfo) {
  FInfoParametres.push_back(AInfo);
}

// The ownership flag is left as it is: descriptions added later follow the same rule as those
// removed.
void TypeListeInfoParametresServiceInvocable::Vider() {
  if (FProprietaireInfoParametres)
    for (auto* i : FInfoParametres) delete i;
  FInfoParametres.clear();
}

void TypeListeInfoParametresServiceInvocable::Serialiser(
    IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) const {
  AFormateur->EcrireInteger(Nombre());
  for (auto* i : FInfoParametres) i->Serialiser(AFormateur, AFormat);
}

void TypeListeInfoParametresServiceInvocable::Deserialiser(IFormatter* AFormateur,
                                                           TCustomFormatSerialisation* AFormat) {
  int32_t LNombre = 0;
  // A count that reads as -1 is taken as an empty list.
  if (AFormateur->LireInteger(LNombre) == -1) LNombre = 0;
  // Checked before Vider, so a refused count leaves the present list intact.
  VerifierCompte(AFormateur, LNombre, 0, 1);
  Vider();
  // Set after Vider: set earlier, it would make Vider delete descriptions that the list had only
  // borrowed. From here the list owns what it creates, including when reading one of them throws.
  FProprietaireInfoParametres = true;
  CreerInfoParametres(LNombre);
  for (auto* i : FInfoParametres) i->Deserialiser(AFormateur, AFormat);
}

void TypeListeInfoParametresServiceInvocable::SerialiserPourTrace(
    IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) const {
  for (auto* i : FInfoParametres)
    EcrireElement(AFormateur, u"Parametre", [&] { i->SerialiserPourTrace(AFormateur, AFormat); });
}

// For "Client.Nom", finds Client here, asks its serialiser for "Nom", then appends Client: the
// result is Nom, Client. AListe is emptied first and receives borrowed pointers, so it must be
// neither this list nor an owning one.
void TypeListeInfoParametresServiceInvocable::GetListeInfoParametreDeNom(
    const UString& ANom, TypeListeInfoParametresServiceInvocable& AListe) const {
  auto LPoint = ANom.find(u'.');
  // Without a dot, LPoint is npos and substr takes the whole name.
  UString LTete = ANom.substr(0, LPoint);
  AListe.Vider();
  auto it =
      std::find_if(FInfoParametres.begin(), FInfoParametres.end(),
                   [&](TInfoParametreServiceInvocable* i) { return MemeNom(i->FNom, LTete); });
  if (it == FInfoParametres.end()) return;
  if (LPoint != UString::npos) {
    auto LSous = Supports<ISerialisateurAvecSousParametres>((*it)->FSerialisateur);
    if (!LSous) return;
    // Only the first step is cut off: for "A.B.C" the serialiser of A receives "B.C" and may cut
    // it again in the same way.
    LSous->GetListeInfoParametreDeNom(ANom.substr(LPoint + 1), AListe);
    // A step further down found nothing; leaving before the append keeps the result empty instead
    // of returning a partial path.
    if (AListe.Nombre() == 0) return;
  }
  AListe.AjouterInfoParametre(*it);
}

// ---------------------------------------------------------------------------
// Descriptions

ISerialisateurParametre* TInfoParametreServiceInvocable::Serialisateur() const {
  // The Ex methods pass through here, so a description left without a serialiser raises an error
  // naming the parameter instead of dereferencing null.
  if (!FSerialisateur) throw EInvalidOperation(Format(RS_ParametreSansSerialisateur, {FNom}));
  return FSerialisateur.get();
}

void* TInfoParametreServiceInvocable::GetAdresseValeurSurPile(const TCadreAppel& ACadre) const {
  // FIndiceCadre is -1 until a method description numbers its parameters, so a record field's
  // description is refused here. In a frame of 3 values, indexes 0 to 2 pass.
  if (FIndiceCadre < 0 || FIndiceCadre >= ACadre.NombreValeurs)
    throw EInvalidOperation(Format(RS_CadreAppelIncompatible, {FNom}));
  return ACadre.Valeurs[FIndiceCadre];
}

// Replaces the address held in the frame's slot; the value at the old address is neither copied
// nor freed.
void TInfoParametreServiceInvocable::SetAdresseValeurSurPile(TCadreAppel& ACadre,
                                                             void* AAdresse) const {
  if (FIndiceCadre < 0 || FIndiceCadre >= ACadre.NombreValeurs)
    throw EInvalidOperation(Format(RS_CadreAppelIncompatible, {FNom}));
  ACadre.Valeurs[FIndiceCadre] = AAdresse;
}

bool TInfoParametreServiceInvocable::RetourSurPlace() const {
  // An exact comparison: a parameter that is also mpParReference gives false.
  return FModes == TypeModesParametre{mpEntrant, mpSortant};
}

TConteneurParametre* TInfoParametreServiceInvocable::CreerConteneurEx() const {
  return Serialisateur()->CreerConteneur(FNom);
}

void TInfoParametreServiceInvocable::DetruireConteneurEx(TConteneurParametre* AConteneur,
                                                         bool ALibererValeur) const {
  // The value is freed only when the caller asks for it and FNePasLibererLaValeur does not forbid
  // it. ViderConteneurEx, CopierMemoireEx and ReinitialiserMemoireEx apply the same rule, so the
  // flag overrides callers everywhere.
  Serialisateur()->DetruireConteneur(AConteneur, ALibererValeur && !FNePasLibererLaValeur);
}

bool TInfoParametreServiceInvocable::ViderConteneurEx(TConteneurParametre* AConteneur,
                                                      bool ALibererValeur) const {
  return Serialisateur()->ViderConteneur(AConteneur, ALibererValeur && !FNePasLibererLaValeur);
}

void TInfoParametreServiceInvocable::LireAutresParametresSurPileEx(
    const TCadreAppel& ACadre, TConteneurParametre* AConteneur) const {
  Serialisateur()->LireAutresParametresSurPile(ACadre, AConteneur);
}

void TInfoParametreServiceInvocable::EcrireAutresParametresSurPileEx(
    TCadreAppel& ACadre, TConteneurParametre* AConteneur) const {
  Serialisateur()->EcrireAutresParametresSurPile(ACadre, AConteneur);
}

void TInfoParametreServiceInvocable::CopierMemoireEx(const void* APtrSrc, void* APtrDst,
                                                     bool ALibererDst) const {
  Serialisateur()->CopierMemoire(APtrSrc, APtrDst, ALibererDst && !FNePasLibererLaValeur);
}

void TInfoParametreServiceInvocable::ReinitialiserMemoireEx(void* APtrValeur,
                                                            bool ALibererValeur) const {
  Serialisateur()->ReinitialiserMemoire(APtrValeur, ALibererValeur && !FNePasLibererLaValeur);
}

void TInfoParametreServiceInvocable::ConteneurVersFormateurEx(TConteneurParametre* AConteneur,
                                                              IFormatter* AFormateur,
                                                              bool ASurPlace) const {
  Serialisateur()->ConteneurVersFormateur(AConteneur, AFormateur, ASurPlace);
}

void TInfoParametreServiceInvocable::FormateurVersConteneurEx(TConteneurParametre* AConteneur,
                                                              IFormatter* AFormateur,
                                                              bool ASurPlace) const {
  Serialisateur()->FormateurVersConteneur(AConteneur, AFormateur, ASurPlace);
}

int32_t TInfoParametreServiceInvocable::TailleMemoireEx() const {
  return Serialisateur()->TailleMemoire();
}

int32_t TInfoParametreServiceInvocable::TailleSurPile() const {
  // Held in 64 bits so that adding 3 cannot overflow. Sizes 1 to 4 give 4, and 5 gives 8; the cap,
  // 2147483644, is the largest multiple of 4 that an int32_t holds.
  int64_t t = TailleMemoireEx();
  return static_cast<int32_t>(
      std::min<int64_t>((t + 3) / 4 * 4, std::numeric_limits<int32_t>::max() & ~3));
}

void TInfoParametreServiceInvocable::SetSerialisateur(
    const IPtr<ISerialisateurParametre>& ASerialisateur) {
  FSerialisateur = ASerialisateur;
  // A serialiser that is already bound keeps its type. When FType is still null, binding waits for
  // LierTypeLocal.
  if (auto* s = Objet(FSerialisateur); s && FType && !s->TypeLocal()) s->LierTypeLocal(FType);
}

void TInfoParametreServiceInvocable::LierTypeLocal(const TInfoType* AType) {
  // Kept even when there is no serialiser yet, so that SetSerialisateur can bind one set later.
  // Unlike SetSerialisateur, this method rebinds a serialiser that already has a type.
  FType = AType;
  if (auto* s = Objet(FSerialisateur)) s->LierTypeLocal(AType);
}

void TInfoParametreServiceInvocable::Serialiser(IFormatter* AFormateur,
                                                TCustomFormatSerialisation* AFormat) const {
  AFormateur->EcrireString(FNom);
  AFormateur->EcrireInteger(FOffset);
  // The set travels as its single byte: in and out give 1 + 2 = 3, in by reference gives 1 + 4 =
  // 5.
  AFormateur->EcrireByte(FModes.Octets()[0]);
  AFormateur->EcrireObjet(Identite(FSerialisateur.get()), AFormat);
  AFormateur->EcrireBooleen(FNePasLibererLaValeur);
  AFormateur->EcrireBooleen(FPlusieursParametres);
}

void TInfoParametreServiceInvocable::Deserialiser(IFormatter* AFormateur,
                                                  TCustomFormatSerialisation* AFormat) {
  AFormateur->LireString(FNom);
  AFormateur->LireInteger(FOffset);
  uint8_t LModes = 0;
  // A read that returns -1 leaves the modes as they were.
  if (AFormateur->LireByte(LModes) != -1) FModes.Octets()[0] = LModes;
  // FType is not in the stream and the new serialiser is not bound here; LierTypeLocal must follow
  // before it handles values.
  FSerialisateur = As<ISerialisateurParametre>(AFormateur->LireInterface(AFormat));
  AFormateur->LireBooleen(FNePasLibererLaValeur);
  AFormateur->LireBooleen(FPlusieursParametres);
}

void TInfoParametreServiceInvocable::SerialiserPourTrace(
    IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) const {
  EcrireElement(AFormateur, u"Classe",
                [&] { AFormateur->EcrireString(u"TInfoParametreServiceInvocable"); });
  EcrireElement(AFormateur, u"Nom", [&] { AFormateur->EcrireString(FNom); });
  EcrireElement(AFormateur, u"Offset", [&] { AFormateur->EcrireInteger(FOffset); });
  EcrireElement(AFormateur, u"Modes",
                [&] { AFormateur->EcrireValeur(&FModes, InfoType<TypeModesParametre>()); });
  EcrireElement(AFormateur, u"Serialisateur", [&] {
    // A serialiser that does not support IFSPourTrace adds nothing inside this element.
    if (auto t = Supports<IFSPourTrace>(FSerialisateur))
      t->SerialiserPourTrace(AFormateur, AFormat);
  });
  EcrireElement(AFormateur, u"NePasLibererLaValeur",
                [&] { AFormateur->EcrireBooleen(FNePasLibererLaValeur); });
  EcrireElement(AFormateur, u"PlusieursParametres",
                [&] { AFormateur->EcrireBooleen(FPlusieursParametres); });
}

}  // namespace tessaron
