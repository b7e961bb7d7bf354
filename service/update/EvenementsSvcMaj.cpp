// The update service's journal events: attribute tables, texts and the XML
// form shared by all of them.
#include "service/update/EvenementsSvcMaj.h"

#include <algorithm>
#include <pugixml.hpp>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "service/update/RessourcesSvcMaj.h"
#include "service/update/TypesSvcMaj.h"

namespace tessaron {

namespace {

// Raises the same EListError for a name missing from the table and for a name used with the wrong
// kind. Being [[noreturn]], it lets Valeur end on a call to it without a return value.
[[noreturn]] void AttributEvenementInconnu(UStringView ANom) {
  throw EListError(u"Attribut d'événement inconnu : " + UString(ANom));
}

}  // namespace

// Mutable access reuses the lookup of the const overload, so the checks on name and kind exist
// once. Casting the const away is legal because this overload runs only on a non-const event.
TEvenementSvcMaj::TValeur& TEvenementSvcMaj::Valeur(UStringView ANom,
                                                    TypeGenreAttributEvenement AGenre) {
  // std::as_const selects the const overload; without it the call would resolve to this same
  // method and recurse without end.
  return const_cast<TValeur&>(std::as_const(*this).Valeur(ANom, AGenre));
}

// Finds a value by position: FValeurs[i] belongs to Attributs[i] of the description. The scan
// stops at the first match, so names must be unique within a table. The reference stays good until
// DeserialiserDepuisXml replaces the vector.
const TEvenementSvcMaj::TValeur& TEvenementSvcMaj::Valeur(UStringView ANom,
                                                          TypeGenreAttributEvenement AGenre) const {
  const auto LAttributs = Description().Attributs;
  // Sizing waits until here because Description() is virtual and can't reach the derived class
  // from the base constructor. Once the size is right the call changes nothing; on first use it
  // adds empty texts and zeros. FValeurs is mutable so that const readers can do this too.
  FValeurs.resize(LAttributs.size());
  for (size_t i = 0; i < LAttributs.size(); ++i)
    if (LAttributs[i].Nom == ANom) {
      // The kind must match exactly: Entier(u"majAuto") raises although a Boolean is stored in the
      // same integer field, because the table says aeBooleen.
      if (LAttributs[i].Genre != AGenre) AttributEvenementInconnu(ANom);
      return FValeurs[i];
    }
  AttributEvenementInconnu(ANom);
}

// Returns a copy, so the caller's text is unaffected by a later SetTexte or a new read from XML.
UString TEvenementSvcMaj::Texte(UStringView ANom) const {
  return Valeur(ANom, aeTexte).Texte;
}
int32_t TEvenementSvcMaj::Entier(UStringView ANom) const {
  return Valeur(ANom, aeEntier).Entier;
}
// Booleans have no field of their own: they live in Entier as 0 or 1, which SetBooleen and
// DeserialiserDepuisXml both keep to.
bool TEvenementSvcMaj::Booleen(UStringView ANom) const {
  return Valeur(ANom, aeBooleen).Entier != 0;
}
// Takes the text by value and moves it into place. The lookup can raise EListError, in which case
// the stored value is unchanged.
void TEvenementSvcMaj::SetTexte(UStringView ANom, UString AValeur) {
  Valeur(ANom, aeTexte).Texte = std::move(AValeur);
}
void TEvenementSvcMaj::SetEntier(UStringView ANom, int32_t AValeur) {
  Valeur(ANom, aeEntier).Entier = AValeur;
}
void TEvenementSvcMaj::SetBooleen(UStringView ANom, bool AValeur) {
  Valeur(ANom, aeBooleen).Entier = AValeur ? 1 : 0;
}

// Goes through the description's table rather than through the values set, so an attribute that
// was never set is still written: an empty text, "0" or "False". That keeps the element readable,
// since DeserialiserDepuisXml refuses a missing integer or Boolean.
void TEvenementSvcMaj::SerialiserDansXml(pugi::xml_node ANoeud) {
  const auto LAttributs = Description().Attributs;
  // An event on which no accessor has been called still has an empty vector; without this line
  // FValeurs[i] below would read past its end.
  FValeurs.resize(LAttributs.size());
  for (size_t i = 0; i < LAttributs.size(); ++i) {
    const std::string LNom = VersUtf8(LAttributs[i].Nom);
    pugi::xml_attribute a = ANoeud.attribute(LNom.c_str());
    // An attribute already on the node is overwritten in place, so writing twice to the same node
    // leaves no duplicates. The order of the table therefore holds only for attributes appended
    // here. Attributes outside the table, such as "metainfo", are left alone.
    if (!a) a = ANoeud.append_attribute(LNom.c_str());
    switch (LAttributs[i].Genre) {
      case aeTexte:
        // pugixml copies the string it is given, so the temporary UTF-8 text may die at the end of
        // the statement. The same holds for the decimal text below.
        a.set_value(VersUtf8(FValeurs[i].Texte).c_str());
        break;
      case aeEntier:
        a.set_value(std::to_string(FValeurs[i].Entier).c_str());
        break;
      case aeBooleen:
        a.set_value(FValeurs[i].Entier ? "True" : "False");
        break;
    }
  }
}

// Replaces all values at once, keeping nothing from before: a text absent from ANoeud becomes
// empty rather than retaining its old value. Attributes of the node that the table does not name
// are ignored.
void TEvenementSvcMaj::DeserialiserDepuisXml(pugi::xml_node ANoeud) {
  const auto LAttributs = Description().Attributs;
  // Values are collected in a local vector so that a failed conversion leaves the event whole. For
  // TEvenementChangOpt, if "majAuto" reads well and "horaire" then raises, the event still has its
  // former majAuto.
  std::vector<TValeur> LLues(LAttributs.size());
  for (size_t i = 0; i < LAttributs.size(); ++i) {
    // For a missing attribute pugixml returns an empty handle whose value() is "", so no test is
    // needed here. An aeTexte accepts that empty text, while the two conversions below reject it.
    const UString LTexte =
        DepuisUtf8(ANoeud.attribute(VersUtf8(LAttributs[i].Nom).c_str()).value());
    switch (LAttributs[i].Genre) {
      case aeTexte:
        LLues[i].Texte = LTexte;
        break;
      case aeEntier:
        LLues[i].Entier = TexteEnEntierSvcMaj(LTexte);
        break;
      case aeBooleen:
        LLues[i].Entier = TexteEnBooleenSvcMaj(LTexte) ? 1 : 0;
        break;
    }
  }
  // Reached only when every attribute has been converted; the move publishes the new values in one
  // step.
  FValeurs = std::move(LLues);
}

// Builds the text in two stages: the argument names are turned into values in their own order,
// then the resource text is formatted with them. Classes whose text depends on the values, or
// needs one held outside the table, override this method. The description must have a non-null
// Texte here.
UString TEvenementSvcMaj::GetTexteEvenement() {
  const TDescriptionEvenementSvcMaj& d = Description();
  std::vector<TArgFormat> LArgs;
  // Both names are plain char16_t pointers, so one is wrapped in a UStringView in the search below
  // to compare characters; comparing the pointers would only compare addresses.
  for (const char16_t* LNom : d.Arguments) {
    auto a =
        std::find_if(d.Attributs.begin(), d.Attributs.end(),
                     [&](const TAttributEvenementSvcMaj& x) { return UStringView(x.Nom) == LNom; });
    // An argument that the class does not hold is an error in its tables. It raises EListError
    // instead of leaving the text one value short.
    if (a == d.Attributs.end()) AttributEvenementInconnu(LNom);
    // The kind decides whether the placeholder receives a text or an integer, so it must agree
    // with the resource text. An aeBooleen argument would go to Entier and raise EListError; the
    // one class with Booleans, TEvenementChangOpt, overrides this method.
    if (a->Genre == aeTexte)
      LArgs.emplace_back(Texte(LNom));
    else
      LArgs.emplace_back(Entier(LNom));
  }
  // Format takes its arguments as a braced list, whose length is fixed when compiling, hence one
  // call per count.
  switch (LArgs.size()) {
    case 0:
      return Format(*d.Texte, {});
    case 1:
      return Format(*d.Texte, {LArgs[0]});
    case 2:
      return Format(*d.Texte, {LArgs[0], LArgs[1]});
    default:
      // Three is the limit: a fourth name in Arguments would be looked up but not passed to
      // Format. A class that needs more requires a new case here.
      return Format(*d.Texte, {LArgs[0], LArgs[1], LArgs[2]});
  }
}

// Overrides the common text because CodeEchec is a member and not an attribute, so no argument
// name can reach it. The code is formatted as unsigned first: 4294967295 shows as such, not as -1,
// and the resource text receives two texts.
UString TEvenementEchecKillProc::GetTexteEvenement() {
  return Format(RS_EvtEchecKillProc, {Texte(u"processus"), Format(u"%u", {CodeEchec})});
}

// Chooses among three texts, and the order of the tests matters: when majAuto is false, heureFixe
// and horaire are ignored, whatever they hold. Horaire counts only when both Booleans are true.
UString TEvenementChangOpt::GetTexteEvenement() {
  const UString LProduit = Texte(u"produit");
  if (!Booleen(u"majAuto")) return Format(RS_EvtChangOptDesactivation, {LProduit});
  if (!Booleen(u"heureFixe")) return Format(RS_EvtChangOptActivation, {LProduit});
  // Horaire is a number of minutes since midnight. For 485, 485 / 60 gives 8 and 485 % 60 gives 5,
  // which "%.2d" pads to "05", so the time reads 8:05. The hour is passed unpadded.
  const int32_t LHoraire = Entier(u"horaire");
  return Format(RS_EvtChangOptHeureFixe,
                {LProduit, LHoraire / 60, Format(u"%.2d", {LHoraire % 60})});
}

// These names are also the XML attribute names. After a rename, older entries would give an empty
// text, or raise EConvertError where the attribute is an integer or a Boolean.
constexpr TAttributEvenementSvcMaj KAttributsNouvelleVersion[] = {{u"produit", aeTexte},
                                                                  {u"version", aeTexte}};
// The order here is that of the placeholders, not of the XML: the version is the first argument
// and the product the second, the reverse of the table above.
constexpr const char16_t* KArgumentsNouvelleVersion[] = {u"version", u"produit"};
const TDescriptionEvenementSvcMaj& TEvenementNouvelleVersion::Description() const {
  // Built at the first call and then shared by all events of the class. The description holds
  // spans and a pointer, not copies, so the tables must have static storage, as these namespace
  // constants do.
  static const TDescriptionEvenementSvcMaj d{KAttributsNouvelleVersion, &RS_EvtNouvelleVersion,
                                             KArgumentsNouvelleVersion};
  return d;
}
// A new event class needs its table, its Description and this declaration. If the declaration is
// left out the class can still be written, but a reader can't create it from its "metainfo" name.
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementNouvelleVersion);

constexpr TAttributEvenementSvcMaj KAttributsServeurOccupe[] = {{u"produit", aeTexte}};
constexpr const char16_t* KArgumentsServeurOccupe[] = {u"produit"};
const TDescriptionEvenementSvcMaj& TEvenementServeurOccupe::Description() const {
  static const TDescriptionEvenementSvcMaj d{KAttributsServeurOccupe, &RS_EvtServeurOccupe,
                                             KArgumentsServeurOccupe};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementServeurOccupe);

constexpr TAttributEvenementSvcMaj KAttributsFichierNonSigne[] = {{u"produit", aeTexte}};
constexpr const char16_t* KArgumentsFichierNonSigne[] = {u"produit"};
const TDescriptionEvenementSvcMaj& TEvenementFichierNonSigne::Description() const {
  static const TDescriptionEvenementSvcMaj d{KAttributsFichierNonSigne, &RS_EvtFichierNonSigne,
                                             KArgumentsFichierNonSigne};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementFichierNonSigne);

constexpr TAttributEvenementSvcMaj KAttributsFinInstallation[] = {{u"produit", aeTexte},
                                                                  {u"chemin", aeTexte}};
// Product then path, both texts, in the same order as the XML. Swapping two names here would raise
// nothing, since both have the same kind; the text would just show them exchanged.
constexpr const char16_t* KArgumentsFinInstallation[] = {u"produit", u"chemin"};
const TDescriptionEvenementSvcMaj& TEvenementFinInstallation::Description() const {
  static const TDescriptionEvenementSvcMaj d{KAttributsFinInstallation, &RS_EvtFinInstallation,
                                             KArgumentsFinInstallation};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementFinInstallation);

constexpr TAttributEvenementSvcMaj KAttributsDemInst[] = {{u"produit", aeTexte},
                                                          {u"chemin", aeTexte}};
constexpr const char16_t* KArgumentsDemInst[] = {u"produit", u"chemin"};
const TDescriptionEvenementSvcMaj& TEvenementDemInst::Description() const {
  static const TDescriptionEvenementSvcMaj d{KAttributsDemInst, &RS_EvtDemInst, KArgumentsDemInst};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementDemInst);

constexpr TAttributEvenementSvcMaj KAttributsRelServNT[] = {{u"servNT", aeTexte},
                                                            {u"etat", aeEntier}};
// "etat" is stored and written to the XML but is not an argument, so the journal text names the
// service alone. The integer must still be present and valid when the event is read.
constexpr const char16_t* KArgumentsRelServNT[] = {u"servNT"};
const TDescriptionEvenementSvcMaj& TEvenementRelServNT::Description() const {
  static const TDescriptionEvenementSvcMaj d{KAttributsRelServNT, &RS_EvtRelServNT,
                                             KArgumentsRelServNT};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementRelServNT);

constexpr TAttributEvenementSvcMaj KAttributsStopNT[] = {{u"servNT", aeTexte}};
constexpr const char16_t* KArgumentsStopNT[] = {u"servNT"};
const TDescriptionEvenementSvcMaj& TEvenementStopNT::Description() const {
  static const TDescriptionEvenementSvcMaj d{KAttributsStopNT, &RS_EvtStopNT, KArgumentsStopNT};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementStopNT);

constexpr TAttributEvenementSvcMaj KAttributsEchecServiceNT[] = {{u"servNT", aeTexte},
                                                                 {u"etat", aeEntier}};
// Unlike TEvenementRelServNT, this text also shows "etat". Its resource text is given a text first
// and an integer second, so its placeholders must follow that order.
constexpr const char16_t* KArgumentsEchecServiceNT[] = {u"servNT", u"etat"};
const TDescriptionEvenementSvcMaj& TEvenementEchecServiceNT::Description() const {
  static const TDescriptionEvenementSvcMaj d{KAttributsEchecServiceNT, &RS_EvtEchecServiceNT,
                                             KArgumentsEchecServiceNT};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementEchecServiceNT);

constexpr TAttributEvenementSvcMaj KAttributsRelanProc[] = {{u"processus", aeTexte}};
constexpr const char16_t* KArgumentsRelanProc[] = {u"processus"};
const TDescriptionEvenementSvcMaj& TEvenementRelanProc::Description() const {
  static const TDescriptionEvenementSvcMaj d{KAttributsRelanProc, &RS_EvtRelanProc,
                                             KArgumentsRelanProc};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementRelanProc);

constexpr TAttributEvenementSvcMaj KAttributsEffacTele[] = {{u"chemin", aeTexte}};
constexpr const char16_t* KArgumentsEffacTele[] = {u"chemin"};
const TDescriptionEvenementSvcMaj& TEvenementEffacTele::Description() const {
  static const TDescriptionEvenementSvcMaj d{KAttributsEffacTele, &RS_EvtEffacTele,
                                             KArgumentsEffacTele};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementEffacTele);

constexpr TAttributEvenementSvcMaj KAttributsPathProcessus[] = {{u"processus", aeTexte}};
constexpr const char16_t* KArgumentsPathProcessus[] = {u"processus"};
const TDescriptionEvenementSvcMaj& TEvenementPathProcessus::Description() const {
  static const TDescriptionEvenementSvcMaj d{KAttributsPathProcessus, &RS_EvtPathProcessus,
                                             KArgumentsPathProcessus};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementPathProcessus);

constexpr TAttributEvenementSvcMaj KAttributsInstChang[] = {{u"produit", aeTexte}};
constexpr const char16_t* KArgumentsInstChang[] = {u"produit"};
const TDescriptionEvenementSvcMaj& TEvenementInstChang::Description() const {
  static const TDescriptionEvenementSvcMaj d{KAttributsInstChang, &RS_EvtInstChang,
                                             KArgumentsInstChang};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementInstChang);

constexpr TAttributEvenementSvcMaj KAttributsKillProc[] = {{u"processus", aeTexte}};
constexpr const char16_t* KArgumentsKillProc[] = {u"processus"};
const TDescriptionEvenementSvcMaj& TEvenementKillProc::Description() const {
  static const TDescriptionEvenementSvcMaj d{KAttributsKillProc, &RS_EvtKillProc,
                                             KArgumentsKillProc};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementKillProc);

constexpr TAttributEvenementSvcMaj KAttributsEchecKillProc[] = {{u"processus", aeTexte}};
const TDescriptionEvenementSvcMaj& TEvenementEchecKillProc::Description() const {
  // Arguments is empty because TEvenementEchecKillProc::GetTexteEvenement names its values itself;
  // the common method would format the text with none.
  static const TDescriptionEvenementSvcMaj d{KAttributsEchecKillProc, &RS_EvtEchecKillProc, {}};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementEchecKillProc);

constexpr TAttributEvenementSvcMaj KAttributsDebutInst[] = {
    {u"produitTelecharge", aeTexte}, {u"cheminInstalle", aeTexte}, {u"param", aeTexte}};
// "param" is carried by the XML but left out of the text, which shows only the first two
// attributes.
constexpr const char16_t* KArgumentsDebutInst[] = {u"produitTelecharge", u"cheminInstalle"};
const TDescriptionEvenementSvcMaj& TEvenementDebutInst::Description() const {
  static const TDescriptionEvenementSvcMaj d{KAttributsDebutInst, &RS_EvtDebutInst,
                                             KArgumentsDebutInst};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementDebutInst);

constexpr TAttributEvenementSvcMaj KAttributsArretApp[] = {{u"nomApplication", aeTexte}};
constexpr const char16_t* KArgumentsArretApp[] = {u"nomApplication"};
const TDescriptionEvenementSvcMaj& TEvenementArretApp::Description() const {
  static const TDescriptionEvenementSvcMaj d{KAttributsArretApp, &RS_EvtArretApp,
                                             KArgumentsArretApp};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementArretApp);

// The sole argument is an integer, so the placeholder of RS_EvtErrImp must accept one.
// TEvenementErrPre below differs in passing a text.
constexpr TAttributEvenementSvcMaj KAttributsErrImp[] = {{u"erreurProc", aeEntier}};
constexpr const char16_t* KArgumentsErrImp[] = {u"erreurProc"};
const TDescriptionEvenementSvcMaj& TEvenementErrImp::Description() const {
  static const TDescriptionEvenementSvcMaj d{KAttributsErrImp, &RS_EvtErrImp, KArgumentsErrImp};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementErrImp);

constexpr TAttributEvenementSvcMaj KAttributsErrPre[] = {{u"stringErreur", aeTexte}};
constexpr const char16_t* KArgumentsErrPre[] = {u"stringErreur"};
const TDescriptionEvenementSvcMaj& TEvenementErrPre::Description() const {
  static const TDescriptionEvenementSvcMaj d{KAttributsErrPre, &RS_EvtErrPre, KArgumentsErrPre};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementErrPre);

constexpr TAttributEvenementSvcMaj KAttributsErrInstCreatProc[] = {{u"cardinalErreur", aeEntier}};
constexpr const char16_t* KArgumentsErrInstCreatProc[] = {u"cardinalErreur"};
const TDescriptionEvenementSvcMaj& TEvenementErrInstCreatProc::Description() const {
  static const TDescriptionEvenementSvcMaj d{KAttributsErrInstCreatProc, &RS_EvtErrInstCreatProc,
                                             KArgumentsErrInstCreatProc};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementErrInstCreatProc);

// These names begin with a capital, and the lookup distinguishes case: Texte(u"cheminExe") would
// raise EListError. XML names are case-sensitive as well.
constexpr TAttributEvenementSvcMaj KAttributsErreurTeleIna[] = {{u"StringErreur", aeTexte},
                                                                {u"CheminExe", aeTexte}};
// The text shows the executable path before the error, while the XML has the error first.
constexpr const char16_t* KArgumentsErreurTeleIna[] = {u"CheminExe", u"StringErreur"};
const TDescriptionEvenementSvcMaj& TEvenementErreurTeleIna::Description() const {
  static const TDescriptionEvenementSvcMaj d{KAttributsErreurTeleIna, &RS_EvtErreurTeleIna,
                                             KArgumentsErreurTeleIna};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementErreurTeleIna);

constexpr TAttributEvenementSvcMaj KAttributsTimeOut[] = {{u"timeOut", aeEntier}};
// The duration is kept in the XML but not passed to the text, which takes no arguments. An empty
// span stands in for the table, as C++ has no arrays of length zero.
constexpr std::span<const char16_t* const> KArgumentsTimeOut;
const TDescriptionEvenementSvcMaj& TEvenementTimeOut::Description() const {
  static const TDescriptionEvenementSvcMaj d{KAttributsTimeOut, &RS_EvtTimeOut, KArgumentsTimeOut};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementTimeOut);

constexpr TAttributEvenementSvcMaj KAttributsEnreProd[] = {{u"produit", aeTexte}};
constexpr const char16_t* KArgumentsEnreProd[] = {u"produit"};
const TDescriptionEvenementSvcMaj& TEvenementEnreProd::Description() const {
  static const TDescriptionEvenementSvcMaj d{KAttributsEnreProd, &RS_EvtEnreProd,
                                             KArgumentsEnreProd};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementEnreProd);

// Same attributes as TEvenementEnreProd and TEvenementEnreMajProd, but a class apart: the class
// gives the event its "metainfo" name and its own resource text.
constexpr TAttributEvenementSvcMaj KAttributsEnreNouvInstProd[] = {{u"produit", aeTexte}};
constexpr const char16_t* KArgumentsEnreNouvInstProd[] = {u"produit"};
const TDescriptionEvenementSvcMaj& TEvenementEnreNouvInstProd::Description() const {
  static const TDescriptionEvenementSvcMaj d{KAttributsEnreNouvInstProd, &RS_EvtEnreNouvInstProd,
                                             KArgumentsEnreNouvInstProd};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementEnreNouvInstProd);

constexpr TAttributEvenementSvcMaj KAttributsEnreMajProd[] = {{u"produit", aeTexte}};
constexpr const char16_t* KArgumentsEnreMajProd[] = {u"produit"};
const TDescriptionEvenementSvcMaj& TEvenementEnreMajProd::Description() const {
  static const TDescriptionEvenementSvcMaj d{KAttributsEnreMajProd, &RS_EvtEnreMajProd,
                                             KArgumentsEnreMajProd};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementEnreMajProd);

constexpr TAttributEvenementSvcMaj KAttributsErrConnex[] = {{u"produit", aeTexte}};
constexpr const char16_t* KArgumentsErrConnex[] = {u"produit"};
const TDescriptionEvenementSvcMaj& TEvenementErrConnex::Description() const {
  static const TDescriptionEvenementSvcMaj d{KAttributsErrConnex, &RS_EvtErrConnex,
                                             KArgumentsErrConnex};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementErrConnex);

constexpr TAttributEvenementSvcMaj KAttributsErrNamedPipe[] = {{u"produit", aeTexte},
                                                               {u"processInfo", aeTexte}};
constexpr const char16_t* KArgumentsErrNamedPipe[] = {u"produit", u"processInfo"};
const TDescriptionEvenementSvcMaj& TEvenementErrNamedPipe::Description() const {
  static const TDescriptionEvenementSvcMaj d{KAttributsErrNamedPipe, &RS_EvtErrNamedPipe,
                                             KArgumentsErrNamedPipe};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementErrNamedPipe);

constexpr TAttributEvenementSvcMaj KAttributsErrNamedPipeMess[] = {{u"message", aeTexte}};
constexpr const char16_t* KArgumentsErrNamedPipeMess[] = {u"message"};
const TDescriptionEvenementSvcMaj& TEvenementErrNamedPipeMess::Description() const {
  static const TDescriptionEvenementSvcMaj d{KAttributsErrNamedPipeMess, &RS_EvtErrNamedPipeMess,
                                             KArgumentsErrNamedPipeMess};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementErrNamedPipeMess);

// The one table with Booleans. All four attributes are written and required on reading, except
// that a missing product reads as empty; even when majAuto is False, "heureFixe" and "horaire"
// must be present and valid.
constexpr TAttributEvenementSvcMaj KAttributsChangOpt[] = {{u"produit", aeTexte},
                                                           {u"majAuto", aeBooleen},
                                                           {u"heureFixe", aeBooleen},
                                                           {u"horaire", aeEntier}};
const TDescriptionEvenementSvcMaj& TEvenementChangOpt::Description() const {
  // Texte is null because three resource texts serve this class. Its GetTexteEvenement override
  // must therefore stay, since the common method would dereference the null pointer.
  static const TDescriptionEvenementSvcMaj d{KAttributsChangOpt, nullptr, {}};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementChangOpt);

constexpr TAttributEvenementSvcMaj KAttributsMeillVers[] = {{u"version", aeTexte},
                                                            {u"produit", aeTexte}};
// The XML has the version first, the text the product first; each order can be changed without
// touching the other.
constexpr const char16_t* KArgumentsMeillVers[] = {u"produit", u"version"};
const TDescriptionEvenementSvcMaj& TEvenementMeillVers::Description() const {
  static const TDescriptionEvenementSvcMaj d{KAttributsMeillVers, &RS_EvtMeillVers,
                                             KArgumentsMeillVers};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementMeillVers);

constexpr TAttributEvenementSvcMaj KAttributsTraceInfo[] = {{u"produit", aeTexte},
                                                            {u"version", aeTexte}};
constexpr const char16_t* KArgumentsTraceInfo[] = {u"produit", u"version"};
const TDescriptionEvenementSvcMaj& TEvenementTraceInfo::Description() const {
  static const TDescriptionEvenementSvcMaj d{KAttributsTraceInfo, &RS_EvtTraceInfo,
                                             KArgumentsTraceInfo};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementTraceInfo);

constexpr TAttributEvenementSvcMaj KAttributsRefusArret[] = {
    {u"produit", aeTexte}, {u"message", aeTexte}, {u"chemin", aeTexte}};
// Three arguments, the most that the common GetTexteEvenement passes on.
constexpr const char16_t* KArgumentsRefusArret[] = {u"produit", u"message", u"chemin"};
const TDescriptionEvenementSvcMaj& TEvenementRefusArret::Description() const {
  static const TDescriptionEvenementSvcMaj d{KAttributsRefusArret, &RS_EvtRefusArret,
                                             KArgumentsRefusArret};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementRefusArret);

constexpr TAttributEvenementSvcMaj KAttributsVersionExacte[] = {{u"version", aeTexte},
                                                                {u"produit", aeTexte}};
constexpr const char16_t* KArgumentsVersionExacte[] = {u"produit", u"version"};
const TDescriptionEvenementSvcMaj& TEvenementVersionExacte::Description() const {
  static const TDescriptionEvenementSvcMaj d{KAttributsVersionExacte, &RS_EvtVersionExacte,
                                             KArgumentsVersionExacte};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementVersionExacte);

constexpr TAttributEvenementSvcMaj KAttributsFinTele[] = {{u"produit", aeTexte}};
constexpr const char16_t* KArgumentsFinTele[] = {u"produit"};
const TDescriptionEvenementSvcMaj& TEvenementFinTele::Description() const {
  static const TDescriptionEvenementSvcMaj d{KAttributsFinTele, &RS_EvtFinTele, KArgumentsFinTele};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementFinTele);

constexpr TAttributEvenementSvcMaj KAttributsDebTel[] = {{u"produit", aeTexte}, {u"url", aeTexte}};
constexpr const char16_t* KArgumentsDebTel[] = {u"produit", u"url"};
const TDescriptionEvenementSvcMaj& TEvenementDebTel::Description() const {
  static const TDescriptionEvenementSvcMaj d{KAttributsDebTel, &RS_EvtDebTel, KArgumentsDebTel};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementDebTel);

constexpr TAttributEvenementSvcMaj KAttributsClean[] = {{u"produit", aeTexte}};
constexpr const char16_t* KArgumentsClean[] = {u"produit"};
const TDescriptionEvenementSvcMaj& TEvenementClean::Description() const {
  static const TDescriptionEvenementSvcMaj d{KAttributsClean, &RS_EvtClean, KArgumentsClean};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementClean);

// An event without fields: both spans are empty, its value vector stays empty, and each accessor
// raises EListError for any name. Writing adds no attribute to the node, and the text is the
// resource formatted with no arguments.
constexpr std::span<const TAttributEvenementSvcMaj> KAttributsPertInter;
constexpr std::span<const char16_t* const> KArgumentsPertInter;
const TDescriptionEvenementSvcMaj& TEvenementPertInter::Description() const {
  static const TDescriptionEvenementSvcMaj d{KAttributsPertInter, &RS_EvtPertInter,
                                             KArgumentsPertInter};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementPertInter);

constexpr std::span<const TAttributEvenementSvcMaj> KAttributsFermeture;
constexpr std::span<const char16_t* const> KArgumentsFermeture;
const TDescriptionEvenementSvcMaj& TEvenementFermeture::Description() const {
  static const TDescriptionEvenementSvcMaj d{KAttributsFermeture, &RS_EvtFermeture,
                                             KArgumentsFermeture};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementFermeture);

// No fields here either, so a reader tells this event from the other empty ones by its class name
// alone.
constexpr std::span<const TAttributEvenementSvcMaj> KAttributsDemarrage;
constexpr std::span<const char16_t* const> KArgumentsDemarrage;
const TDescriptionEvenementSvcMaj& TEvenementDemarrage::Description() const {
  static const TDescriptionEvenementSvcMaj d{KAttributsDemarrage, &RS_EvtDemarrage,
                                             KArgumentsDemarrage};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementDemarrage);

constexpr std::span<const TAttributEvenementSvcMaj> KAttributsChangProx;
constexpr std::span<const char16_t* const> KArgumentsChangProx;
const TDescriptionEvenementSvcMaj& TEvenementChangProx::Description() const {
  static const TDescriptionEvenementSvcMaj d{KAttributsChangProx, &RS_EvtChangProx,
                                             KArgumentsChangProx};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementChangProx);

constexpr std::span<const TAttributEvenementSvcMaj> KAttributsInterOK;
constexpr std::span<const char16_t* const> KArgumentsInterOK;
const TDescriptionEvenementSvcMaj& TEvenementInterOK::Description() const {
  static const TDescriptionEvenementSvcMaj d{KAttributsInterOK, &RS_EvtInterOK, KArgumentsInterOK};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementInterOK);

constexpr TAttributEvenementSvcMaj KAttributsErrTele[] = {{u"produit", aeTexte},
                                                          {u"message", aeTexte}};
constexpr const char16_t* KArgumentsErrTele[] = {u"produit", u"message"};
const TDescriptionEvenementSvcMaj& TEvenementErrTele::Description() const {
  static const TDescriptionEvenementSvcMaj d{KAttributsErrTele, &RS_EvtErrTele, KArgumentsErrTele};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementErrTele);

constexpr TAttributEvenementSvcMaj KAttributsTypeMimeInvalid[] = {
    {u"produit", aeTexte}, {u"typeMime", aeTexte}, {u"message", aeTexte}};
// Also at the limit of three arguments; the product, the MIME type and the message must match the
// placeholders in that order.
constexpr const char16_t* KArgumentsTypeMimeInvalid[] = {u"produit", u"typeMime", u"message"};
const TDescriptionEvenementSvcMaj& TEvenementTypeMimeInvalid::Description() const {
  static const TDescriptionEvenementSvcMaj d{KAttributsTypeMimeInvalid, &RS_EvtTypeMimeInvalid,
                                             KArgumentsTypeMimeInvalid};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementTypeMimeInvalid);

// The status is held as a text, so it is set with SetTexte; SetEntier would raise EListError. Any
// content, even none, is accepted on reading.
constexpr TAttributEvenementSvcMaj KAttributsErrHttp[] = {{u"status", aeTexte}};
constexpr const char16_t* KArgumentsErrHttp[] = {u"status"};
const TDescriptionEvenementSvcMaj& TEvenementErrHttp::Description() const {
  static const TDescriptionEvenementSvcMaj d{KAttributsErrHttp, &RS_EvtErrHttp, KArgumentsErrHttp};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementErrHttp);

// Here the code is an integer: a missing or malformed "codeErreur" raises EConvertError on
// reading, and the text receives it as a signed number.
constexpr TAttributEvenementSvcMaj KAttributsErrConnecWinHttp[] = {{u"codeErreur", aeEntier}};
constexpr const char16_t* KArgumentsErrConnecWinHttp[] = {u"codeErreur"};
const TDescriptionEvenementSvcMaj& TEvenementErrConnecWinHttp::Description() const {
  static const TDescriptionEvenementSvcMaj d{KAttributsErrConnecWinHttp, &RS_EvtErrConnecWinHttp,
                                             KArgumentsErrConnecWinHttp};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementErrConnecWinHttp);

constexpr TAttributEvenementSvcMaj KAttributsErrSoapServeur[] = {{u"message", aeTexte},
                                                                 {u"produit", aeTexte}};
// The product comes first in the text although the message comes first in the XML.
constexpr const char16_t* KArgumentsErrSoapServeur[] = {u"produit", u"message"};
const TDescriptionEvenementSvcMaj& TEvenementErrSoapServeur::Description() const {
  static const TDescriptionEvenementSvcMaj d{KAttributsErrSoapServeur, &RS_EvtErrSoapServeur,
                                             KArgumentsErrSoapServeur};
  return d;
}
TS_DECLARER_CLASSE_SERIALISABLE(TEvenementErrSoapServeur);

}  // namespace tessaron
