// The unavailabilities of the class councils (IServiceIndisponibiliteConseil)
// and of the participants in a council session
// (IServiceIndisponibiliteParticipantConseil). Each owner (a council; a
// participant in one session, session 0 allowed) holds disjoint ranges of
// session places: an added range swallows the ranges it overlaps or
// touches, a removed range cuts those it meets, each in a loop over the
// owner's records, never by recursion. A range that starts after its end,
// or a shift that would take a range below place 0, is refused ("Modification
// impossible") and writes nothing. Main thread only.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "database/NetResultat.h"
#include "database/PorteeTransaction.h"
#include "database/XiObj.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_IndisponibiliteConseil.h"
#include "school/model/grading/TablesScoConseils.h"
#include "service/base/ResultatBase.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

namespace service_indisponibilite_conseil {

[[noreturn]] void RefuserModification() {
  throw EResultat(Nouveau<TResultatBaseModificationImpossible>());
}

void ControlerPlaces(uint64_t ADebut, uint64_t AFin) {
  if (ADebut > AFin) RefuserModification();
}

// One owner's ranges over a table of records T with PlaceDebut and PlaceFin:
// AListe lists them, ACreer makes a record of the owner for a range.
template <class T>
class TPlages {
 public:
  using TListe = std::function<std::vector<uint32_t>()>;
  using TCreer = std::function<void(uint32_t ADebut, uint32_t AFin)>;
  TPlages(TXiClientServeur<T>* ATable, TListe AListe, TCreer ACreer)
      : FTable(ATable), FListe(std::move(AListe)), FCreer(std::move(ACreer)) {}

  // Each range met loses [ADebut, AFin]; its parts outside are made anew.
  void Enlever(uint64_t ADebut, uint64_t AFin) {
    ControlerPlaces(ADebut, AFin);
    for (uint32_t n : FListe()) {
      const T r = FTable->Article(n);
      if (r.PlaceFin < ADebut || AFin < r.PlaceDebut) continue;
      FTable->Supprimer(n);
      if (r.PlaceDebut < ADebut) FCreer(r.PlaceDebut, uint32_t(ADebut - 1));
      if (r.PlaceFin > AFin) FCreer(uint32_t(AFin + 1), r.PlaceFin);
    }
  }

  // The range grows over each range it overlaps or touches, which goes;
  // inside one range already, nothing changes.
  void Ajouter(uint64_t ADebut, uint64_t AFin) {
    ControlerPlaces(ADebut, AFin);
    for (bool LEncore = true; LEncore;) {
      LEncore = false;
      for (uint32_t n : FListe()) {
        const T r = FTable->Article(n);
        if (uint64_t(r.PlaceFin) + 1 < ADebut || AFin + 1 < r.PlaceDebut) continue;
        if (r.PlaceDebut <= ADebut && AFin <= r.PlaceFin) return;
        FTable->Supprimer(n);
        ADebut = std::min<uint64_t>(ADebut, r.PlaceDebut);
        AFin = std::max<uint64_t>(AFin, r.PlaceFin);
        LEncore = true;
        break;
      }
    }
    FCreer(uint32_t(ADebut), uint32_t(AFin));
  }

 private:
  TXiClientServeur<T>* FTable;
  TListe FListe;
  TCreer FCreer;
};

template <class T>
void ModifierPlacesDe(TXiClientServeur<T>* t, uint32_t ANumero, uint64_t ADebut, uint64_t AFin) {
  ControlerPlaces(ADebut, AFin);
  T r;
  t->LireExistant(ANumero, r);
  r.PlaceDebut = uint32_t(ADebut);
  r.PlaceFin = uint32_t(AFin);
  t->Modifier(ANumero, r);
}

constexpr auto& IndisponibilitesConseil = TableSco<&TBaseXiSco::XiIndisponibiliteConseil>;
constexpr auto& IndisponibilitesParticipant =
    TableSco<&TBaseXiSco::XiIndisponibiliteParticipantConseil>;
constexpr auto& Conseils = TableSco<&TBaseXiSco::XiConseilDeClasse>;
constexpr auto& Sessions = TableSco<&TBaseXiSco::XiSessionConseil>;

template <class T>
void ControlerCreation(TAppelDeclare& a) {
  const auto& r = *static_cast<const T*>(a.Enregistrement);
  ControlerPlaces(r.PlaceDebut, r.PlaceFin);
}

void ModifierPlacesConseil(TAppelDeclare& a) {
  ModifierPlacesDe(a.Base->XiIndisponibiliteConseil(), a.Numero,
                   Parametre<uint32_t>(a, u"APlaceDebut"), Parametre<uint32_t>(a, u"APlaceFin"));
}
void ModifierPlacesParticipant(TAppelDeclare& a) {
  ModifierPlacesDe(a.Base->XiIndisponibiliteParticipantConseil(), a.Numero,
                   Parametre<uint32_t>(a, u"APlaceDebut"), Parametre<uint32_t>(a, u"APlaceFin"));
}

// Back by AOffSetDateDebut session days; an offset of 0 changes nothing.
void DecalerSurModification(TAppelDeclare& a) {
  const int64_t d = Parametre<int32_t>(a, u"AOffSetDateDebut");
  if (d == 0) return;
  const int64_t LDecalage = d * Parametre<int32_t>(a, u"ADureeParJourSession");
  TXiIndisponibiliteParticipantConseil* t = a.Base->XiIndisponibiliteParticipantConseil();
  TypeIndisponibiliteParticipantConseil r;
  t->LireExistant(a.Numero, r);
  const int64_t LDebut = int64_t(r.PlaceDebut) - LDecalage, LFin = int64_t(r.PlaceFin) - LDecalage;
  if (LDebut < 0 || LFin > int64_t(UINT32_MAX)) RefuserModification();
  ModifierPlacesDe(t, a.Numero, uint64_t(LDebut), uint64_t(LFin));
}

class TMethodesConseil : public TObjetInterfacable,
                         public TNonApplicable_IServiceIndisponibiliteConseil {
 public:
  TS_CLASSE(TMethodesConseil, TObjetInterfacable)
  TS_INTERFACES(IServiceIndisponibiliteConseil)
  explicit TMethodesConseil(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  void EnleverAuConseil(uint32_t AConseil, uint32_t AEffaceDebut, uint32_t AEffaceFin) override {
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    Plages(AConseil).Enlever(AEffaceDebut, AEffaceFin);
    LPortee.Valider();
  }
  void AjouterAuConseil(uint32_t AConseil, uint32_t AAjoutDebut, uint32_t AAjoutFin) override {
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    Plages(AConseil).Ajouter(AAjoutDebut, AAjoutFin);
    LPortee.Valider();
  }

 private:
  TPlages<TypeIndisponibiliteConseil> Plages(uint32_t AConseil) {
    TCustomXi::VerifierArticleExiste(FBase->XiConseilDeClasse(), AConseil, false);
    TXiIndisponibiliteConseil* t = FBase->XiIndisponibiliteConseil();
    return TPlages<TypeIndisponibiliteConseil>(
        t, [=] { return t->ListerIndisponibilitesDuConseil(AConseil); },
        [=](uint32_t ADebut, uint32_t AFin) {
          TypeIndisponibiliteConseil r;
          t->ValeursParDefaut(r);
          r.NumeroConseil = AConseil;
          r.PlaceDebut = ADebut;
          r.PlaceFin = AFin;
          t->CreerArticle(r);
        });
  }

  TBaseXiSco* FBase;
};

class TMethodesParticipant : public TObjetInterfacable,
                             public TNonApplicable_IServiceIndisponibiliteParticipantConseil {
 public:
  TS_CLASSE(TMethodesParticipant, TObjetInterfacable)
  TS_INTERFACES(IServiceIndisponibiliteParticipantConseil)
  explicit TMethodesParticipant(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  void EnleverAuParticipantConseil(uint32_t ASession, const TypeParticipantConseil& AGenre,
                                   uint32_t AParticipant, uint32_t AEffaceDebut,
                                   uint32_t AEffaceFin) override {
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    Plages(ASession, AGenre, AParticipant).Enlever(AEffaceDebut, AEffaceFin);
    LPortee.Valider();
  }
  void AjouterAuParticipantConseil(uint32_t ASession, const TypeParticipantConseil& AGenre,
                                   uint32_t AParticipant, uint32_t AAjoutDebut,
                                   uint32_t AAjoutFin) override {
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    Plages(ASession, AGenre, AParticipant).Ajouter(AAjoutDebut, AAjoutFin);
    LPortee.Valider();
  }

 private:
  // The participant's records in exactly that session (0 included).
  TPlages<TypeIndisponibiliteParticipantConseil> Plages(uint32_t ASession,
                                                        TypeParticipantConseil AGenre,
                                                        uint32_t AParticipant) {
    TCustomXi::VerifierArticleExiste(FBase->XiSessionConseil(), ASession, true);
    TXiIndisponibiliteParticipantConseil* t = FBase->XiIndisponibiliteParticipantConseil();
    return TPlages<TypeIndisponibiliteParticipantConseil>(
        t,
        [=] {
          std::vector<uint32_t> r;
          for (uint32_t n : t->ListerIndisponibilitesDuParticipant(AParticipant, AGenre))
            if (t->Article(n).NumeroSession == ASession) r.push_back(n);
          return r;
        },
        [=](uint32_t ADebut, uint32_t AFin) {
          TypeIndisponibiliteParticipantConseil r;
          t->ValeursParDefaut(r);
          r.NumeroSession = ASession;
          r.GenreParticipant = AGenre;
          r.NumeroParticipant = AParticipant;
          r.PlaceDebut = ADebut;
          r.PlaceFin = AFin;
          t->CreerArticle(r);
        });
  }

  TBaseXiSco* FBase;
};

}  // namespace service_indisponibilite_conseil

const TDeclarationService& DeclarationServiceIndisponibiliteConseil() {
  using enum TypeOperationDeclaree;
  using namespace service_indisponibilite_conseil;
  static const TDeclarationService d{
      .Nom = u"TServiceIndisponibiliteConseil",
      .Interface = IServiceIndisponibiliteConseil::IID,
      .Table = &IndisponibilitesConseil,
      .Operations = {{.Methode = u"CreerSurModele",
                      .Genre = CreationSurModele,
                      .Avant = &ControlerCreation<TypeIndisponibiliteConseil>},
                     {.Methode = u"Creer",
                      .Genre = Creation,
                      .Avant = &ControlerCreation<TypeIndisponibiliteConseil>},
                     {.Methode = u"ModifierPlaces",
                      .Genre = Modification,
                      .ControlerParDefaut = false,
                      .Remplacer = &ModifierPlacesConseil},
                     {.Methode = u"ModifierPlacesTableau",
                      .Genre = Modification,
                      .Tableau = true,
                      .ControlerParDefaut = false,
                      .Remplacer = &ModifierPlacesConseil},
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .ControlerParDefaut = false}},
      .Liens = {{.Methode = u"Creer",
                 .Parametre = u"ANumeroConseil",
                 .Table = &Conseils,
                 .Controle = TypeControleLien::Existant},
                {.Methode = u"EnleverAuConseil",
                 .Parametre = u"ANumeroConseilDeClasse",
                 .Table = &Conseils},
                {.Methode = u"AjouterAuConseil",
                 .Parametre = u"ANumeroConseilDeClasse",
                 .Table = &Conseils}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return IPtr<IInterface>(Nouveau<TMethodesConseil>(b));
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceIndisponibiliteConseil);

const TDeclarationService& DeclarationServiceIndisponibiliteParticipantConseil() {
  using enum TypeOperationDeclaree;
  using namespace service_indisponibilite_conseil;
  static const TDeclarationService d{
      .Nom = u"TServiceIndisponibiliteParticipantConseil",
      .Interface = IServiceIndisponibiliteParticipantConseil::IID,
      .Table = &IndisponibilitesParticipant,
      .Operations = {{.Methode = u"Creer",
                      .Genre = Creation,
                      .Avant = &ControlerCreation<TypeIndisponibiliteParticipantConseil>},
                     {.Methode = u"ModifierPlaces",
                      .Genre = Modification,
                      .ControlerParDefaut = false,
                      .Remplacer = &ModifierPlacesParticipant},
                     {.Methode = u"DecalerSurModification",
                      .Genre = Modification,
                      .ControlerParDefaut = false,
                      .Remplacer = &DecalerSurModification},
                     {.Methode = u"DecalerTableauSurModification",
                      .Genre = Modification,
                      .Tableau = true,
                      .ControlerParDefaut = false,
                      .Remplacer = &DecalerSurModification},
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .ControlerParDefaut = false}},
      .Liens = {{.Methode = u"Creer",
                 .Parametre = u"ANumeroSession",
                 .Table = &Sessions,
                 .Controle = TypeControleLien::ZeroOuExistant},
                {.Methode = u"EnleverAuParticipantConseil",
                 .Parametre = u"ANumeroSession",
                 .Table = &Sessions},
                {.Methode = u"AjouterAuParticipantConseil",
                 .Parametre = u"ANumeroSession",
                 .Table = &Sessions}},
      .LiensGenre = {{.Methode = u"Creer",
                      .Parametre = u"ANumeroParticipant",
                      .ParametreGenre = u"AGenreParticipant",
                      .TypeGenre = &InfoType<TypeParticipantConseil>},
                     {.Methode = u"EnleverAuParticipantConseil",
                      .Parametre = u"ANumeroParticipant",
                      .ParametreGenre = u"AGenreParticipant",
                      .TypeGenre = &InfoType<TypeParticipantConseil>},
                     {.Methode = u"AjouterAuParticipantConseil",
                      .Parametre = u"ANumeroParticipant",
                      .ParametreGenre = u"AGenreParticipant",
                      .TypeGenre = &InfoType<TypeParticipantConseil>}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return IPtr<IInterface>(Nouveau<TMethodesParticipant>(b));
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceIndisponibiliteParticipantConseil);

}  // namespace tessaron
