"""Placeholder until the talents generator lands."""


def generate(gamedata, out):
    pass
